#pragma once

namespace lang {

// The combining marks of the basic plane: the categories non-spacing (Mn), spacing combining (Mc)
// and enclosing (Me).
struct CombiningMarks {
    static bool Contains(char16_t unit);
};

}  // namespace lang
