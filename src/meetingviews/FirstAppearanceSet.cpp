#include "meetingviews/FirstAppearanceSet.h"

namespace tessaro {

bool FirstAppearanceSet::insert(const QString& screen)
{
    if (m_screens.contains(screen))
        return false;
    m_screens.insert(screen);
    return true;
}

} // namespace tessaro
