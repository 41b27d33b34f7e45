#pragma once

// What the edit and the memo share: case of typed letters and the room left
// beside the text. Positions and lengths of their text count GBK bytes, a
// line break (CR LF) two.

namespace platform::controls {

// Upper and Lower fold single-byte ASCII letters only.
enum class CharCase { Normal, Upper, Lower };

// Pixels kept free left and right of the text.
struct TextMargins {
    int left = 0;
    int right = 0;
    bool operator==(const TextMargins&) const = default;
};

} // namespace platform::controls
