// Every static QML module of the application, imported once for the whole program.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tessaro_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_RecordingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_TranscriptionPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_AIPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_SpeakersPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_ProcessingPlugin)
