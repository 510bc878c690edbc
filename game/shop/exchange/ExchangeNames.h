#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Selvora::Scripts::Exchange {

// How the exchange screens shorten what does not fit: a text longer than a limit keeps its first
// units and gains "...". Lengths count UTF-16 units, as the labels measure them; a cut that would
// split a surrogate pair (an emoji) moves before the pair, so no broken character shows.
struct ExchangeNames {
    static constexpr std::size_t NameLimit = 11;   // names in rows and in the panel
    static constexpr std::size_t NameKeep = 9;
    static constexpr std::size_t TitleLimit = 20;  // titles of the panel's detail rows
    static constexpr std::size_t TitleKeep = 17;

    ExchangeNames() = delete;

    static std::string Shorten(std::string_view text, std::size_t limit, std::size_t keep);
    static std::string Name(std::string_view text) { return Shorten(text, NameLimit, NameKeep); }
    static std::string Title(std::string_view text) { return Shorten(text, TitleLimit, TitleKeep); }
};

}  // namespace Selvora::Scripts::Exchange
