// Keeps the library out of a plug-in's export table.
//
// The library's own sources are compiled with hidden visibility, but code in a header is compiled
// with the plug-in's flags. Public headers therefore hold as little code as they can, and mark
// what they do hold with KXMISC_LOCAL. Classes are not marked: GCC would warn about every class of
// the user's that has one as a member.

#pragma once

#ifdef __ELF__
#define KXMISC_LOCAL [[gnu::visibility("hidden")]]
#else
#define KXMISC_LOCAL
#endif
