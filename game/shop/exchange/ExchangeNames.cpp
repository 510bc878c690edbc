#include "game/shop/exchange/ExchangeNames.h"

#include "platform/ui/widgets/detail/Utf16.h"

namespace Selvora::Scripts::Exchange {

std::string ExchangeNames::Shorten(std::string_view text, std::size_t limit, std::size_t keep) {
    const std::u16string units = ui::detail::ToUtf16(text);
    if (units.size() <= limit) return std::string(text);
    std::size_t cut = keep;
    // The last kept unit opening a pair whose second half would be cut off goes with it.
    if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    return ui::detail::ToUtf8(std::u16string_view(units).substr(0, cut)) + "...";
}

}  // namespace Selvora::Scripts::Exchange
