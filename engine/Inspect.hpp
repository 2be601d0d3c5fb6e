// The node tree as JSON, for the headless dump: every node with its name,
// picture, placement, visibility, box and children.
#pragma once

#include <string>
#include <string_view>

namespace ck {

class Node;

// Appends `node` as one JSON object.
void appendNodeJson(std::string& out, const Node& node);
// Appends a number the shortest way that reads back exactly.
void appendNumber(std::string& out, double value);
// Appends a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace ck
