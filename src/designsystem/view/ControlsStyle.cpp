#include "designsystem/view/ControlsStyle.h"

#include <QQuickStyle>

namespace tessaro {

using namespace Qt::StringLiterals;

void pinControlsStyle()
{
    // Qt warns when the style is set again once a QML file has imported the controls.
    static const bool pinned = [] {
        QQuickStyle::setStyle(u"Basic"_s);
        return true;
    }();
    Q_UNUSED(pinned);
}

} // namespace tessaro
