/*
 * Turns a node and its subtree into JSON text, appended to a string the caller owns.
 * appendNodeJson writes one object and calls itself for each child in drawing order. Names and
 * numbers pass through the two helpers, so quotes, control bytes and non-finite values cannot
 * break the syntax.
 */
#include "engine/Inspect.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Node.hpp"

namespace ck {

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) value = 0;  // no "-0"
    char buf[32];
    // Narrowing to float first keeps the digits short: 0.1f arrives as the double 0.10000000149
    // and is written as 0.1.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, float(value));
    out.append(buf, ec == std::errc() ? end : buf);
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // and get escaped, but as 195 it passes through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNodeJson(std::string& out, const Node& node) {
    out += "{\"name\":";
    appendJsonString(out, node.name());
    out += ",\"picture\":";
    appendJsonString(out, node.pictureName());
    auto field = [&](const char* key, double v) {
        out += ",\"";
        out += key;
        out += "\":";
        appendNumber(out, v);
    };
    field("x", node.position().x);
    field("y", node.position().y);
    field("z", node.localZ());
    field("sx", node.scaleX());
    field("sy", node.scaleY());
    field("rot", node.rotation());
    out += ",\"visible\":";
    out += node.isVisible() ? "true" : "false";
    field("opacity", node.opacity());
    Rect b = node.boundingBox();
    out += ",\"box\":[";
    appendNumber(out, b.minX);
    out += ',';
    appendNumber(out, b.minY);
    out += ',';
    appendNumber(out, b.maxX);
    out += ',';
    appendNumber(out, b.maxY);
    out += ']';
    // A particle system with none alive still writes 0; only a negative count leaves the key out.
    if (int n = node.liveParticles(); n >= 0) field("particles", n);
    out += ",\"children\":[";
    bool first = true;
    for (const Node* child : node.sortedChildren()) {
        if (!first) out += ',';
        first = false;
        appendNodeJson(out, *child);
    }
    out += "]}";
}

}  // namespace ck
