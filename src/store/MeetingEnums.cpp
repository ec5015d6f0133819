#include "store/MeetingEnums.h"

#include <QCoreApplication>

namespace tessaro {

QString displayName(AIProcessingModel model)
{
    switch (model) {
    case AIProcessingModel::onDevice:
        return QCoreApplication::translate("AIProcessingModel", "Processed on device");
    case AIProcessingModel::privateCloudCompute:
        return QCoreApplication::translate("AIProcessingModel", "Processed in Cloud AI");
    case AIProcessingModel::mixed:
        return QCoreApplication::translate("AIProcessingModel", "Processed in Cloud AI and on device");
    }
    return {};
}

bool isPresentation(RecordingKind kind)
{
    return kind == RecordingKind::talk || kind == RecordingKind::lecture;
}

QString speakerLabel(Speaker speaker)
{
    switch (speaker) {
    case Speaker::me:
        return QCoreApplication::translate("Speaker", "You");
    case Speaker::remote:
        return QCoreApplication::translate("Speaker", "Others");
    case Speaker::unknown:
        return QCoreApplication::translate("Speaker", "Speaker");
    }
    return {};
}

QString numberedSpeakerLabel(qint64 index)
{
    //: %1 is the number of a diarized speaker, counted from 1
    return QCoreApplication::translate("Speaker", "Speaker %1").arg(index);
}

} // namespace tessaro
