/*
 * Joins the fields into one body with raw separators and encoded names and values, so "a&b" under
 * "q" gives "q=a%26b".
 */
#include "engine/web/WebForm.h"

#include "engine/web/UrlEncode.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        if (!body.empty())
            body += '&';
        body += UrlEncode(name);
        body += '=';
        body += UrlEncode(value);
    }
    return body;
}

}  // namespace engine
