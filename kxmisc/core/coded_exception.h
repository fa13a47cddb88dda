// An error that the thrower names by a number alone; its message comes from a fixed table.

#pragma once

#include <kxmisc/core/exception.h>

class kxmiscException : public misc::kxException {
public:
    /// The codes that the library itself raises. The table has more, for its users.
    enum : int {
        UnexpectedEndOfStream = 2018,
        ValueToStringFailed = 2576,
        StringToValueFailed = 2579,
        ValueOutOfRange = 8006,
        Utf8NotSupported = 8007,
    };

    /// A code that the table lacks is kept, with the message "Unknown error.".
    /// The message is fixed here: a later `SetCode` does not change it.
    explicit kxmiscException(int code, const misc::kxException* cause = nullptr);

    kxmiscException(const kxmiscException& other);
    kxmiscException& operator=(const kxmiscException& other);
    ~kxmiscException() override;

    [[noreturn]] void Throw() const override;
    misc::kxCountedPointer<misc::kxException> Clone() const override;
};
