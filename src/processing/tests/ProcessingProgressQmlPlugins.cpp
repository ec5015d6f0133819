// The QML modules are static libraries: the test executable imports their plugins itself.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tessaro_ProcessingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_MeetingViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_DesignSystemPlugin)
