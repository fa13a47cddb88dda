// The error of a position past the end of a sequence.

#pragma once

#include <kxmisc/core/exception.h>
#include <kxmisc/core/number_to_text.h>

#include <cstddef>

namespace misc {

/// Has the code 0 and a message such as
/// "Index out of bounds. Max index accepted: 4, index given: 7.". `T` is an integer type.
template <class T>
class kxIdxRangeException : public kxException {
public:
    KXMISC_LOCAL kxIdxRangeException(const T& maxIndex, const T& index)
        : kxException(0, L"Index out of bounds. Max index accepted: " + to_string(maxIndex) +
                             L", index given: " + to_string(index) + L"."),
          maxIndex(maxIndex),
          index(index) {}

    KXMISC_LOCAL kxIdxRangeException(const kxIdxRangeException& other) = default;
    KXMISC_LOCAL kxIdxRangeException& operator=(const kxIdxRangeException& other) = default;
    KXMISC_LOCAL ~kxIdxRangeException() override = default;

    [[noreturn]] KXMISC_LOCAL void Throw() const override { throw *this; }

    KXMISC_LOCAL kxCountedPointer<kxException> Clone() const override {
        return detail::make_counted<kxException, kxIdxRangeException>(*this);
    }

    T maxIndex;  ///< The largest index that was accepted.
    T index;     ///< The index that was given.
};

extern template class kxIdxRangeException<std::size_t>;

}  // namespace misc
