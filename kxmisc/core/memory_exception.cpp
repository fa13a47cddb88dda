/*
 * Each constructor builds its message from the number it is given and records which operation
 * failed; the member that belongs to the other operation keeps its default.
 */
#include <kxmisc/core/memory_exception.h>

#include <kxmisc/core/number_to_text.h>

namespace misc {

kxMemoryException::kxMemoryException(std::size_t bytes)
    : kxException(0, L"Allocation of " + to_string(bytes) + L" bytes failed."),
      operation(Allocation),
      size(bytes) {}

kxMemoryException::kxMemoryException(void* address)
    : kxException(0, L"Deallocation of memory at address " +
                         to_string(reinterpret_cast<std::uintptr_t>(address)) + L" failed."),
      operation(Deallocation),
      address(address) {}

kxMemoryException::kxMemoryException(const kxMemoryException& other) = default;
kxMemoryException& kxMemoryException::operator=(const kxMemoryException& other) = default;
kxMemoryException::~kxMemoryException() = default;

void kxMemoryException::Throw() const {
    // The thrown copy has the static type of `*this`, so this override is what lets a handler
    // catch a kxMemoryException.
    throw *this;
}

kxCountedPointer<kxException> kxMemoryException::Clone() const {
    // The copy keeps the derived type behind a pointer to the base.
    return detail::make_counted<kxException, kxMemoryException>(*this);
}

const kxMemoryException::OperationType& kxMemoryException::GetOperation() const {
    return operation;
}

void* kxMemoryException::GetAddress() const {
    return address;
}

const std::size_t& kxMemoryException::GetSize() const {
    return size;
}

}  // namespace misc
