// The error of an allocation or a release of memory that failed. Its code is 0.

#pragma once

#include <kxmisc/core/exception.h>

#include <cstddef>
#include <cstdint>

namespace misc {

class kxMemoryException : public kxException {
public:
    enum OperationType : std::int32_t { Allocation = 0, Deallocation = 1 };

    /// "Allocation of 1024 bytes failed."
    explicit kxMemoryException(std::size_t bytes);

    /// "Deallocation of memory at address 4096 failed."
    explicit kxMemoryException(void* address);

    kxMemoryException(const kxMemoryException& other);
    kxMemoryException& operator=(const kxMemoryException& other);
    ~kxMemoryException() override;

    [[noreturn]] void Throw() const override;
    kxCountedPointer<kxException> Clone() const override;

    const OperationType& GetOperation() const;

    /// The address whose release failed; null for an allocation.
    void* GetAddress() const;

    /// The number of bytes whose allocation failed; 0 for a release.
    const std::size_t& GetSize() const;

private:
    OperationType operation;
    void* address = nullptr;
    std::size_t size = 0;
};

}  // namespace misc
