#pragma once

// Reads a multipart/form-data body as the client's upload writes it: parts
// apart by lines of the boundary, with or without the "--" of the standard
// before it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fixture {

struct FormPart {
    std::string name;
    std::string fileName;
    std::string data;
};

// The boundary parameter of a Content-Type header; nothing when absent.
std::optional<std::string> boundaryOf(std::string_view contentType);

// The parts in the order they come; a part without a blank line after its
// headers is left out.
std::vector<FormPart> readMultipart(std::string_view body, std::string_view boundary);

// The data of the part named `name`; nothing when there is none.
std::optional<std::string> partData(const std::vector<FormPart>& parts, std::string_view name);

} // namespace fixture
