#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

namespace Dravo::Utilities::Extends {

// A lazy view pairing each element of a source with its position from 0. It refers to the source,
// which must outlive it; each iteration starts over from the source's beginning.
template <std::ranges::input_range Source>
class IndexedView : public std::ranges::view_interface<IndexedView<Source>> {
    using Base = std::ranges::iterator_t<const Source>;
    using BaseEnd = std::ranges::sentinel_t<const Source>;

public:
    using Element = std::pair<std::ranges::range_reference_t<const Source>, std::int32_t>;

    // The source's end; always reached when there is no source.
    struct Sentinel {
        BaseEnd End{};
        bool NoSource = true;
    };

    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Base current, std::int32_t index) : current_(std::move(current)), index_(index) {}

        Element operator*() const { return Element(*current_, index_); }
        Iterator& operator++() {
            ++current_;
            ++index_;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, const Sentinel& end) {
            return end.NoSource || it.current_ == end.End;
        }

    private:
        Base current_{};
        std::int32_t index_ = 0;
    };

    IndexedView() = default;
    explicit IndexedView(const Source* source) : source_(source) {}

    Iterator begin() const { return source_ ? Iterator(std::ranges::begin(*source_), 0) : Iterator(); }
    Sentinel end() const { return source_ ? Sentinel{std::ranges::end(*source_), false} : Sentinel{}; }

private:
    const Source* source_ = nullptr;
};

struct TupleEnumerableExtends {
    // (first, 0), (second, 1), ... in the source's order.
    template <std::ranges::input_range Source>
    static IndexedView<Source> Indexed(const Source& source) {
        return IndexedView<Source>(&source);
    }
    // A missing source gives an empty sequence.
    template <std::ranges::input_range Source>
    static IndexedView<Source> Indexed(const Source* source) {
        return IndexedView<Source>(source);
    }
};

}  // namespace Dravo::Utilities::Extends
