#pragma once

#include "game/data/manager/Held.h"
#include "game/data/master/items/Avatar.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Ui {

// The costume row of the costume shop, which the dress-up screen lists its costumes with too. The
// shop builds the row; the dress-up screen finds this face on its template's component.
class IShopDressListRow {
public:
    using Costume = VxModule::Database::Held<VxModule::Database::Avatar>;

    virtual ~IShopDressListRow() = default;
    // Set and force-notified; a null costume leaves the row as it is.
    virtual void ShowCostume(Costume costume) = 0;
    // Switches the row's selected mark, when its template has one.
    virtual void SetSelected(bool selected) = 0;
    // The row's costume on each tap of its main button, after the Ok sound.
    virtual rx::Observable<Costume> OnClickSelectAsObservable() const = 0;

protected:
    IShopDressListRow() = default;
    IShopDressListRow(const IShopDressListRow&) = default;
    IShopDressListRow& operator=(const IShopDressListRow&) = default;
};

}  // namespace Selvora::Scripts::Ui
