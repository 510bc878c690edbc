#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/engine/device/Random.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Extends {

// Lists used as stacks whose head, the top, is index 0 and whose tail is the last index. Misuse
// (an empty list, an item that is not there, a position outside the list) raises
// lang::ArgumentOutOfRangeException, as the language's list does, and leaves the list unchanged.
struct ListExtensions {
    template <class T, class A>
    static void AddHead(std::vector<T, A>& list, T item) {
        list.insert(list.begin(), std::move(item));
    }
    template <class T, class A>
    static void AddTail(std::vector<T, A>& list, T item) {
        list.push_back(std::move(item));
    }

    template <class List>
    static auto& Peek(List& list) {
        RequireNotEmpty(list.size());
        return list.front();
    }
    template <class List>
    static auto& Tail(List& list) {
        RequireNotEmpty(list.size());
        return list.back();
    }

    template <class T, class A>
    static T DeleteHead(std::vector<T, A>& list) {
        RequireNotEmpty(list.size());
        T head = std::move(list.front());
        list.erase(list.begin());
        return head;
    }
    template <class T, class A>
    static T DeleteTail(std::vector<T, A>& list) {
        RequireNotEmpty(list.size());
        T tail = std::move(list.back());
        list.pop_back();
        return tail;
    }

    // Takes the first equal item out and puts it at index num of the shortened list. num must be
    // from 0 to count - 1; it is tested before anything moves, so a bad num loses no item.
    template <class T, class A>
    static void MoveAt(std::vector<T, A>& list, const T& item, std::int32_t num) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found == list.end()) throw lang::ArgumentOutOfRangeException("item is not in the list");
        if (num < 0 || static_cast<std::size_t>(num) >= list.size())
            throw lang::ArgumentOutOfRangeException("num");
        T moving = std::move(*found);
        list.erase(found);
        list.insert(list.begin() + num, std::move(moving));
    }
    template <class T, class A>
    static void MoveHead(std::vector<T, A>& list, const T& item) {
        MoveAt(list, item, 0);
    }
    template <class T, class A>
    static void MoveTail(std::vector<T, A>& list, const T& item) {
        MoveAt(list, item, static_cast<std::int32_t>(list.size()) - 1);
    }

    // Whether the index is a position of the list: 0 <= index < count.
    template <class List>
    static bool HasIndex(const List& list, std::int32_t index) {
        return IsPosition(list.size(), index);
    }
    // Whether index + 1 is a position of the list.
    template <class List>
    static bool HasNextIndex(const List& list, std::int32_t index) {
        return IsPosition(list.size(), std::int64_t{index} + 1);
    }
    template <class List>
    static bool IsEmpty(const List& list) {
        return list.empty();
    }

    // One element at a position drawn uniformly from the sequence's count, by the generator that
    // every RandomAt shares (see SetRandomSeed). An empty sequence raises
    // lang::ArgumentOutOfRangeException.
    template <std::ranges::input_range Sequence>
    static std::ranges::range_value_t<Sequence> RandomAt(Sequence&& sequence) {
        const auto count = std::ranges::distance(sequence);
        RequireNotEmpty(static_cast<std::size_t>(count));
        const std::int32_t position = RandomAtGenerator().Range(0, static_cast<std::int32_t>(count));
        return *std::ranges::next(std::ranges::begin(sequence), position);
    }
    // Restarts the RandomAt generator from a seed, for repeatable draws. Until a seed is given it
    // starts from the clock, once.
    static void SetRandomSeed(std::uint32_t seed);

private:
    static engine::Random& RandomAtGenerator();
    static bool IsPosition(std::size_t count, std::int64_t index) {
        return index >= 0 && static_cast<std::uint64_t>(index) < count;
    }
    static void RequireNotEmpty(std::size_t count) {
        if (count == 0) throw lang::ArgumentOutOfRangeException("the list is empty");
    }
};

}  // namespace Dravo::Utilities::Extends
