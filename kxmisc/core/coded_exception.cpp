/*
 * Builds exceptions whose message is looked up by their code. The constructor sends the code
 * through `message_for` and hands the text and the cause to the base class, which keeps copies of
 * what it needs. `Throw` and `Clone` copy the object as a `kxmiscException`, so its class survives
 * a call through a reference to the base.
 */
#include <kxmisc/core/coded_exception.h>

#include <algorithm>
#include <iterator>

namespace {

struct CodedMessage {
    int code;
    const wchar_t* text;
};

// The search takes the first row that matches, so a second row with the same code would never be
// reached. The rows need not be sorted.
constexpr CodedMessage kMessages[] = {
    {2018, L"Unexpected end of binary log stream!"},
    {2149, L"Unexpected end of output stream!"},
    {2157, L"Conversion from 64-bit data to 32-bit data failed"},
    {2576, L"Conversion from value to string failed"},
    {2578, L"String too big. It can not be stored"},
    {2579, L"Conversion from string to value failed"},
    {3600, L"The requested message doesn't exist!"},
    {3601, L"The requested file couldn't be loaded!"},
    {3602, L"Failed to unload the resource file!"},
    {3603, L"Failed locking specified resource!"},
    {3604, L"Failed loading specified resource!"},
    {3605, L"The requested resource was not found!"},
    {3606, L"Invalid entry found while parsing custom resource KXMSGMAP!"},
    {3607, L"Resource dll is not initialized!"},
    {5503, L"No container available, insertion failed."},
    {6000, L"USER_BREAK"},
    {6252, L"Parser not implemented!"},
    {6253, L"Unknown keyword!"},
    {7100, L"Undefined MATH EXCEPTION TYPE!!! Please review kxMathException"},
    {7101, L"Division by zero exception"},
    {7103, L"Incompatible vectors"},
    {7104, L"Incompatible matrices"},
    {7105, L"Matrix and vector are incompatible"},
    {7109, L"Incompatible pair of matrices for this operation"},
    {7110, L"Matrix not square"},
    {7111, L"Matrix creation parameters are invalid"},
    {7112, L"Vector creation parameters are invalid"},
    {7113, L"Determinant is zero, cannot find matrix inverse"},
    {8000, L"Unrecognized action string"},
    {8001, L"The given action string is already employed"},
    {8002, L"Given action was not found in action string sheet"},
    {8003, L"No action string found for given file keyword"},
    {8004, L"No keyword found for given action string"},
    {8005, L"A keyword was already assigned for the given action string"},
    {8006, L"Value is out of range"},
    {8007, L"UTF-8 encoding is not supported"},
    {10007, L"Caching caused an exception"},
    {10008, L"Unknown file format."},
    {10009, L"Duplicate message IDs found during string table generation for resource dll."},
    {10011, L"Index out of bounds"},
    {10012, L"Unexpected end of input stream!"},
    {10013, L"Conversion to ascii failed"},
};

// The answer points to a string literal: it is never null and nobody frees it. 2579 gives its
// row's text, while 2577, which has no row, gives the fallback.
const wchar_t* message_for(int code) {
    const auto* row = std::find_if(std::begin(kMessages), std::end(kMessages),
                                   [code](const CodedMessage& each) { return each.code == code; });
    return row == std::end(kMessages) ? L"Unknown error." : row->text;
}

}  // namespace

// The text becomes a `kxstring` on its way to the base class. That conversion must not get a null
// pointer, so the lookup has to answer with a text even for an unknown code.
kxmiscException::kxmiscException(int code, const misc::kxException* cause)
    : kxException(code, message_for(code), cause) {}

// Copies the stored message instead of looking it up again, so a message or code that was set on
// `other` afterwards carries over.
kxmiscException::kxmiscException(const kxmiscException& other) = default;
kxmiscException& kxmiscException::operator=(const kxmiscException& other) = default;
kxmiscException::~kxmiscException() = default;

// `throw *this` copies the static type of the expression. The inherited version would throw a
// plain `kxException`, which a handler for `kxmiscException` does not catch.
void kxmiscException::Throw() const {
    throw *this;
}

// The pointer deletes the copy as a `kxException`, which relies on the virtual destructor of that
// class.
misc::kxCountedPointer<misc::kxException> kxmiscException::Clone() const {
    return misc::detail::make_counted<kxException, kxmiscException>(*this);
}
