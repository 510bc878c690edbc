#pragma once

#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::Scripts::Ui {

// What a row of the gacha prize detail takes: the screens that own the episode still row, the
// still row, the costume row and the exchange detail row implement it for each record they
// show (the exchange detail row for an episode and for a still-voice setting), and the prize
// detail pushes the record with set-and-force-notify.
template <class T>
class IResultRow {
public:
    virtual ~IResultRow() = default;
    virtual rx::ReactiveProperty<T>& ResultRowProperty() = 0;
};

}  // namespace Selvora::Scripts::Ui
