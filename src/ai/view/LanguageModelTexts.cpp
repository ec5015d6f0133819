#include "ai/view/LanguageModelTexts.h"

#include <QCoreApplication>

namespace tessaro {

ModelListModel::Texts languageModelTexts()
{
    return {
        QCoreApplication::translate("LanguageModelList",
                                    "No language model is installed, so minutes can't be written yet. Install one to "
                                    "write minutes, summaries and answers on this computer; what you record never "
                                    "leaves it."),
        QCoreApplication::translate("LanguageModelList",
                                    "Minutes, summaries and answers are written on this computer with the model marked "
                                    "as in use."),
        //: %1 is the reason
        QCoreApplication::translate("LanguageModelList", "Could not download the language model: %1"),
    };
}

} // namespace tessaro
