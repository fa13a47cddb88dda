/*
 * Checks text formatting with Boost directives, for narrow and wide formats, and the errors that
 * escape from it. Arguments that must stay unread are passed as `kPoison`, so a wrong read ends
 * the test run instead of passing unnoticed. Memory failures are forced at each allocation in
 * turn.
 */
#include <kxmisc/core/format_string.h>

#include "support/checks.h"
#include "support/failing_allocations.h"

namespace {

using misc::format_string;

/// Reading the text at this address crashes.
const auto* const kPoison = reinterpret_cast<const wchar_t*>(8);

TEST(FormatString, FillsPositionalAndPrintfDirectives) {
    EXPECT_EQ(format_string(L"%2%-%1%", L"x", L"é"), L"é-x");
    EXPECT_EQ(format_string(L"[%-5s] %d 100%%", L"ab", L"12"), L"[ab   ] 12 100%");
    EXPECT_EQ(format_string(L"<%1%>", static_cast<const wchar_t*>(nullptr)), L"<>");
    const std::string accent = kxstring(L"é").ToAscii();
    EXPECT_EQ(format_string((accent + "%s=%s").c_str(), "k", accent.c_str()), L"ék=é");
}

TEST(FormatString, ReadsNoArgumentThatTheFormatDoesNotConsume) {
    // A surplus second argument is ignored, while a format without any directive throws. Neither
    // may touch the text at `kPoison`.
    EXPECT_EQ(format_string(L"%1% %1%", L"x", kPoison), L"x x");
    EXPECT_THROW(format_string(L"plain", kPoison), boost::io::too_many_args);
    EXPECT_THROW(format_string(static_cast<const char*>(nullptr)), boost::io::too_many_args);
    EXPECT_THROW(format_string(L"%1% and %", kPoison), boost::io::bad_format_string);
}

TEST(FormatString, RefusesOnlyTheTabulationsThatBoostMiscounts) {
    for (const char* format : {"%s%8T%%s", "%1%%-8T%1%2%%2%"}) {
        EXPECT_THROW(format_string(format, "a", "b"), boost::io::bad_format_string) << format;
    }
    // In the first two rows the tabulation fills with percent signs up to column 3, so "a" becomes
    // "a%%". In the others the `T` is ordinary text and must not be refused.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"%s%|3T%|%s", L"a%%b"}, {"%s%3T%-%s", L"a%%-b"}, {"%1%T%2%", L"aTb"},
        {"%sT%%%s", L"aT%b"},    {"%|1|T%%%s", L"aT%b"},  {"%s%%3T%%%s", L"a%3T%b"},
    };
    for (const auto& [format, text] : cases) {
        EXPECT_EQ(format_string(format, "a", "b"), text) << format;
    }
}

TEST(FormatString, NeverCutsTheTextWhenMemoryRunsOut) {
    const std::wstring argument(1000, L'x');
    for (int successes = 0; successes < 40; ++successes) {
        kxstring text;
        const auto failure = test::thrown<std::bad_alloc>([&] {
            const test::FailingNew failing(successes);
            text = format_string(L"%s", argument.c_str());
        });
        // `text` was declared outside the lambda, so it is still empty after a throw. Any length
        // but 0 or 1000 would mean that a failure was swallowed halfway.
        EXPECT_EQ(text.size(), failure ? 0 : argument.size()) << successes;
    }
}

TEST(FormatString, AFormatObjectNeedsAllItsArguments) {
    boost::wformat format(L"%1%+%2%");
    EXPECT_THROW(misc::to_kxstring(format % 1), boost::io::too_few_args);
    // The 1 fed above is still held by `format`, so feeding 2 completes it.
    EXPECT_EQ(misc::to_kxstring(format % 2), L"1+2");
}

}  // namespace
