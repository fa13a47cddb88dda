// The base of every exception of the library: a message, a code and the history of its causes.
//
//     try {
//         load(path);
//     } catch (const misc::kxException& cause) {
//         throw misc::kxException(0, L"Cannot load " + path, &cause);
//     }
//
// It is not a `std::exception`: a handler for that class catches none of the library's errors.

#pragma once

#include <kxmisc/core/counted_pointer.h>
#include <kxmisc/core/kxstring.h>

#include <vector>

// <windows.h> renames GetMessage with a macro. The class is declared without it, and answers to
// the renamed forms as well.
#pragma push_macro("GetMessage")
#undef GetMessage

namespace misc {

class kxException {
public:
    /// What is kept of a cause. Its class and any further fields are not.
    struct HistoryRecord {
        int code;
        kxstring message;
    };

    /// A plain error has the code 0. `cause` is copied from and may be destroyed afterwards.
    kxException(int code, const kxstring& message, const kxException* cause = nullptr);

    kxException(const kxException& other);
    kxException& operator=(const kxException& other);
    virtual ~kxException();

    /// Throws a copy that has this object's own class. Every derived class overrides it.
    [[noreturn]] virtual void Throw() const;

    /// A heap copy that has this object's own class. Every derived class overrides it.
    virtual kxCountedPointer<kxException> Clone() const;

    int GetCode() const;
    void SetCode(int newCode);

    const kxstring& GetMessage() const;
    const kxstring& GetMessageA() const;  ///< `GetMessage`, as <windows.h> spells it.
    const kxstring& GetMessageW() const;  ///< `GetMessage`, as <windows.h> spells it.
    void SetMessage(const kxstring& newMessage);

    /// The causes: the direct one first, the root cause last.
    const std::vector<HistoryRecord>& GetHistory() const;

    /// Whether this exception or one of its causes has the code.
    bool HasCode(int wanted) const;

    /// The message and the causes' messages, each on a line and indented by one more space than
    /// the cause before it: "M:\nA:\n B:\n  C".
    kxstring GetFullText() const;

    /// Compares message, code and history. The classes of the two objects take no part.
    bool operator==(const kxException& other) const;
    bool operator!=(const kxException& other) const;

private:
    kxstring message;
    int code;
    std::vector<HistoryRecord> history;
};

}  // namespace misc

#pragma pop_macro("GetMessage")
