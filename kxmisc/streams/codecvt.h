// The two encodings of the library's text files, as code-conversion facets.
// docs/formats.md has the bytes of both.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstddef>
#include <cwchar>
#include <locale>
#include <string>

/// A facet that also knows how a file of its encoding begins and is opened.
class kxCodecvt : public std::codecvt<wchar_t, char, std::mbstate_t> {
public:
    /// With a reference count of 0, a locale that is given the facet owns it.
    explicit kxCodecvt(std::size_t references = 0);
    ~kxCodecvt() override;

    /// The byte-order mark as it stands in a file; empty when the encoding has none.
    virtual const std::string& GetBomBytes() const = 0;

    /// Whether files are opened in binary mode, where the facet sees line ends as they are.
    virtual bool IsBinary() const = 0;

    /// The text that the byte-order mark reads as.
    virtual const kxstring& GetBomText() const = 0;
};

/// One byte for each character, in text mode and without a mark. The bytes 00 to FF are U+0000 to
/// U+00FF, whatever the ANSI code page; a character above them is an error.
class kxASCIICodecvt : public kxCodecvt {
public:
    kxASCIICodecvt();
    ~kxASCIICodecvt() override;

    const std::string& GetBomBytes() const override;
    bool IsBinary() const override;
    const kxstring& GetBomText() const override;

protected:
    // The standard facet's own conversions differ between platforms above 7F.
    int do_max_length() const noexcept override;
    int do_encoding() const noexcept override;
    int do_length(state_type& state, const char* from, const char* from_end,
                  std::size_t limit) const override;
    result do_in(state_type& state, const char* from, const char* from_end, const char*& from_next,
                 wchar_t* to, wchar_t* to_end, wchar_t*& to_next) const override;
    result do_out(state_type& state, const wchar_t* from, const wchar_t* from_end,
                  const wchar_t*& from_next, char* to, char* to_end, char*& to_next) const override;
};

/// UTF-16 little-endian with the mark FF FE, in binary mode. Units are not validated.
///
/// A line feed is written as CR LF. On reading, a carriage return is dropped and the unit after it
/// delivered, whatever it is: "\rx" reads back as "x". U+001A cannot be written.
class kxUTF16LECodecvt : public kxCodecvt {
public:
    explicit kxUTF16LECodecvt(std::size_t references = 0);
    ~kxUTF16LECodecvt() override;

    const std::string& GetBomBytes() const override;
    bool IsBinary() const override;
    const kxstring& GetBomText() const override;

    /// Converts the one character at `from`; `do_out` calls it for each. Answers partial, having
    /// written nothing, when the character does not fit.
    virtual result ConvertChar(state_type& state, const wchar_t* from, const wchar_t* from_end,
                               const wchar_t*& from_next, char* to, char* to_end,
                               char*& to_next) const;

protected:
    bool do_always_noconv() const noexcept override;
    int do_max_length() const noexcept override;
    int do_encoding() const noexcept override;
    int do_length(state_type& state, const char* from, const char* from_end,
                  std::size_t limit) const override;

    /// Reads one character from a run that grows a byte at a time, as `w_basic_filebuf` offers it.
    /// A run of more than four bytes is an error, so a standard file buffer cannot read with it.
    result do_in(state_type& state, const char* from, const char* from_end, const char*& from_next,
                 wchar_t* to, wchar_t* to_end, wchar_t*& to_next) const override;
    result do_out(state_type& state, const wchar_t* from, const wchar_t* from_end,
                  const wchar_t*& from_next, char* to, char* to_end, char*& to_next) const override;
    result do_unshift(state_type& state, char* to, char* to_end, char*& to_next) const override;

private:
    std::string bomBytes;
    kxstring bomText;
};
