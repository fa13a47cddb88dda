/*
 * Keeps a message, a code and a flat list of causes. The constructor copies the cause's code,
 * message and history, so no pointer to the cause remains. The search by code, the full text and
 * the comparison all read that list besides the exception's own fields.
 */
#include <kxmisc/core/exception.h>

#include <algorithm>

namespace misc {

kxException::kxException(int code, const kxstring& message, const kxException* cause)
    : message(message), code(code) {
    if (cause != nullptr) {
        // The cause goes in before its own history, which keeps the order from direct to root: a
        // cause B that was itself caused by C gives B, C.
        history.push_back({cause->code, cause->message});
        history.insert(history.end(), cause->history.begin(), cause->history.end());
    }
}

kxException::kxException(const kxException& other) = default;
kxException& kxException::operator=(const kxException& other) = default;
kxException::~kxException() = default;

void kxException::Throw() const {
    throw *this;
}

// Makes a plain `kxException` whatever the class of `*this`, so a derived class that lacks an
// override loses its own fields in the copy.
kxCountedPointer<kxException> kxException::Clone() const {
    return detail::make_counted<kxException>(*this);
}

int kxException::GetCode() const {
    return code;
}

void kxException::SetCode(int newCode) {
    code = newCode;
}

// The reference is to the member itself: it shows a later `SetMessage` and ends with the
// exception.
const kxstring& kxException::GetMessage() const {
    return message;
}

const kxstring& kxException::GetMessageA() const {
    return message;
}

const kxstring& kxException::GetMessageW() const {
    return message;
}

void kxException::SetMessage(const kxstring& newMessage) {
    message = newMessage;
}

const std::vector<kxException::HistoryRecord>& kxException::GetHistory() const {
    return history;
}

bool kxException::HasCode(int wanted) const {
    return code == wanted ||
           std::any_of(history.begin(), history.end(),
                       [wanted](const HistoryRecord& cause) { return cause.code == wanted; });
}

kxstring kxException::GetFullText() const {
    kxstring text = message;
    for (std::size_t depth = 0; depth < history.size(); ++depth) {
        // At depth 0 no space is added, so the direct cause starts at the margin. The colon is
        // written only ahead of a cause, so the last message has none.
        text.append(L":\n").append(depth, L' ').append(history[depth].message);
    }
    return text;
}

bool kxException::operator==(const kxException& other) const {
    return message == other.message && code == other.code &&
           std::equal(history.begin(), history.end(), other.history.begin(), other.history.end(),
                      [](const HistoryRecord& a, const HistoryRecord& b) {
                          return a.code == b.code && a.message == b.message;
                      });
}

bool kxException::operator!=(const kxException& other) const {
    return !(*this == other);
}

}  // namespace misc
