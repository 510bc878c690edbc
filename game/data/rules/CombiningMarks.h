#pragma once

namespace Selvora::Scripts::Utility {

// The combining marks of the basic plane: the categories non-spacing (Mn), spacing combining (Mc)
// and enclosing (Me).
struct CombiningMarks {
    static bool Contains(char16_t unit);
};

}  // namespace Selvora::Scripts::Utility
