#include "locale/MapUiLang.h"

#include "locale/Lang.h"
#include "platform/ui/Text.h"

namespace qm {

void MapUiLang::start() {
    // One table per text, as every component that sets texts asks for it.
    if (_home) _home->text = Lang::Get(engine())->HomeMap();
    if (_shop) _shop->text = Lang::Get(engine())->ShopMap();
    if (_valley) _valley->text = Lang::Get(engine())->ValleyMap();
    if (_invest) _invest->text = Lang::Get(engine())->investMap();
    if (_club) _club->text = Lang::Get(engine())->ClubMap();
    if (_map) _map->text = Lang::Get(engine())->CityMapText();
}

}  // namespace qm
