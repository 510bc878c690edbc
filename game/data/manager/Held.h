#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Selvora::VxModule::Database {

// What the data holders hand out. A table, a collection or one of their rows lives as long as
// anyone holds it, whatever replaces it in the holder: a row shares the ownership of the whole
// it belongs to (an aliasing pointer), so a panel that keeps a row across an answer reads the row
// as it was, and the next lookup sees the new whole.
template <class T>
using Held = std::shared_ptr<const T>;

// Every held row, in table order.
template <class Row>
using HeldRows = std::vector<Held<Row>>;

struct HeldLookup {
    // The first row of owner's list that matches; null when none does, or there is no owner or list.
    template <class Owner, class Row, class Match>
    static Held<Row> First(const Held<Owner>& owner,
                           const std::optional<std::vector<Row>>& (Owner::*list)() const, Match match) {
        if (!owner) return nullptr;
        const std::optional<std::vector<Row>>& rows = ((*owner).*list)();
        if (!rows) return nullptr;
        for (const Row& row : *rows) {
            if (match(row)) return Held<Row>(owner, &row);
        }
        return nullptr;
    }

    // Every row of owner's list that matches, in table order.
    template <class Owner, class Row, class Match>
    static HeldRows<Row> All(const Held<Owner>& owner,
                             const std::optional<std::vector<Row>>& (Owner::*list)() const, Match match) {
        HeldRows<Row> found;
        if (!owner) return found;
        const std::optional<std::vector<Row>>& rows = ((*owner).*list)();
        if (!rows) return found;
        for (const Row& row : *rows) {
            if (match(row)) found.emplace_back(owner, &row);
        }
        return found;
    }
};

}  // namespace Selvora::VxModule::Database
