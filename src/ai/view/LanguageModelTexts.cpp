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

ModelListModel::Texts sentenceEmbeddingModelTexts()
{
    return {
        QCoreApplication::translate("SentenceEmbeddingModelList",
                                    "No search model is installed, so search finds meetings by their words. Install "
                                    "one to also find them by what they mean; it runs on this computer."),
        QCoreApplication::translate("SentenceEmbeddingModelList",
                                    "Search also finds meetings by what they mean, with the model marked as in use, on "
                                    "this computer."),
        //: %1 is the reason
        QCoreApplication::translate("SentenceEmbeddingModelList", "Could not download the search model: %1"),
    };
}

} // namespace tessaro
