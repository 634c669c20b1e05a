// A language's names, asked of its catalogues in turn.
#include "zones/geo/world_cities.h"

namespace horvane {

QString WorldNames::translate(QByteArrayView key) const {
    for (const MessageCatalogue& catalogue : catalogues_) {
        QString name = catalogue.translate(key);
        if (!name.isEmpty()) return name;
    }
    return {};
}

}  // namespace horvane
