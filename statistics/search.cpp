#include "statistics/search.h"

namespace ondulis {

StatisticsLists searchDays(const Ymd& birthday, bool worst, std::optional<DateTime> from) {
    (void)birthday;
    (void)worst;
    (void)from;
    return {}; // not written yet
}

} // namespace ondulis
