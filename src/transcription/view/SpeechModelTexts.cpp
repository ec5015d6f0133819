#include "transcription/view/SpeechModelTexts.h"

#include <QCoreApplication>

namespace tessaro {

ModelListModel::Texts speechModelTexts()
{
    return {
        QCoreApplication::translate("SpeechModelList",
                                    "Without a speech model, only English can be transcribed. Install one to transcribe "
                                    "meetings in other languages; larger models are more accurate but slower."),
        QCoreApplication::translate("SpeechModelList",
                                    "Meetings are transcribed on this computer with the model marked as in use. Larger "
                                    "models are more accurate but slower."),
        //: %1 is the reason
        QCoreApplication::translate("TranscriptionError", "Could not download the speech model: %1"),
    };
}

} // namespace tessaro
