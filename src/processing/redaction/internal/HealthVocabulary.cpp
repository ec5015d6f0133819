#include "processing/redaction/internal/HealthVocabulary.h"

#include <algorithm>
#include <set>

namespace tessaro {

using namespace Qt::StringLiterals;

const QStringList& HealthVocabulary::words()
{
    static const QStringList list{
        // Spanish
        u"diabetes"_s, u"diabético"_s, u"diabética"_s, u"cáncer"_s, u"tumor"_s, u"metástasis"_s,
        u"quimioterapia"_s, u"quimio"_s, u"radioterapia"_s, u"sida"_s, u"hepatitis"_s, u"depresión"_s,
        u"trastorno bipolar"_s, u"esquizofrenia"_s, u"epilepsia"_s, u"asma"_s, u"hipertensión"_s, u"infarto"_s,
        u"accidente cerebrovascular"_s, u"embarazo"_s, u"embarazada"_s, u"aborto"_s, u"insulina"_s,
        u"metformina"_s, u"antidepresivo"_s, u"ansiolítico"_s, u"clonazepam"_s, u"alprazolam"_s,
        u"sertralina"_s, u"fluoxetina"_s, u"diálisis"_s, u"esclerosis múltiple"_s, u"alzhéimer"_s,
        u"alzheimer"_s, u"párkinson"_s, u"parkinson"_s, u"autismo"_s, u"cirugía"_s, u"internación"_s,
        u"licencia médica"_s, u"certificado médico"_s, u"celiaquía"_s, u"enfermedad celíaca"_s, u"anorexia"_s,
        u"bulimia"_s, u"adicción"_s, u"psiquiatra"_s, u"tratamiento psiquiátrico"_s, u"covid"_s,
        u"coronavirus"_s, u"tuberculosis"_s, u"artritis"_s, u"lupus"_s, u"fibromialgia"_s, u"migraña"_s,
        u"hipotiroidismo"_s, u"sífilis"_s, u"herpes"_s, u"discapacidad"_s, u"ibuprofeno"_s, u"paracetamol"_s,
        u"omeprazol"_s, u"antibiótico"_s, u"diagnosticaron"_s, u"diagnosticado"_s, u"diagnosticada"_s,
        // English
        u"diabetic"_s, u"cancer"_s, u"tumour"_s, u"metastasis"_s, u"chemotherapy"_s, u"chemo"_s,
        u"radiotherapy"_s, u"depression"_s, u"bipolar disorder"_s, u"schizophrenia"_s, u"epilepsy"_s,
        u"asthma"_s, u"hypertension"_s, u"heart attack"_s, u"pregnant"_s, u"pregnancy"_s, u"miscarriage"_s,
        u"abortion"_s, u"insulin"_s, u"metformin"_s, u"antidepressant"_s, u"sertraline"_s, u"fluoxetine"_s,
        u"prozac"_s, u"xanax"_s, u"dialysis"_s, u"multiple sclerosis"_s, u"alzheimer's"_s, u"parkinson's"_s,
        u"autism"_s, u"surgery"_s, u"hospitalized"_s, u"sick leave"_s, u"medical leave"_s, u"doctor's note"_s,
        u"celiac disease"_s, u"addiction"_s, u"psychiatrist"_s, u"arthritis"_s, u"fibromyalgia"_s,
        u"migraine"_s, u"hypothyroidism"_s, u"syphilis"_s, u"disability"_s, u"ibuprofen"_s, u"antibiotic"_s,
        u"diagnosed"_s,
        // Portuguese
        u"câncer"_s, u"cancro"_s, u"hepatite"_s, u"depressão"_s, u"transtorno bipolar"_s, u"hipertensão"_s,
        u"gravidez"_s, u"grávida"_s, u"antidepressivo"_s, u"diálise"_s, u"esclerose múltipla"_s, u"cirurgia"_s,
        u"internação"_s, u"licença médica"_s, u"atestado médico"_s, u"doença celíaca"_s, u"tuberculose"_s,
        u"artrite"_s, u"lúpus"_s, u"enxaqueca"_s, u"hipotireoidismo"_s,
    };
    return list;
}

const QStringList& HealthVocabulary::acronyms()
{
    static const QStringList list{u"VIH"_s, u"HIV"_s, u"SIDA"_s, u"AIDS"_s, u"ACV"_s,
                                  u"AVC"_s, u"TDAH"_s, u"ADHD"_s, u"EPOC"_s, u"COPD"_s};
    return list;
}

QString HealthVocabulary::withoutDiacritics(const QString& text)
{
    QString folded;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded.normalized(QString::NormalizationForm_C);
}

QString HealthVocabulary::pattern(const QStringList& entries, bool pluralEnding)
{
    std::set<QString> unique;
    for (const QString& entry : entries) {
        unique.insert(entry);
        unique.insert(withoutDiacritics(entry));
    }
    std::vector<QString> ordered(unique.begin(), unique.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });

    static const QString special = u"\\^$.|?*+()[]{}'#&-/"_s;
    QStringList alternatives;
    for (const QString& entry : ordered) {
        QString escaped;
        for (QChar c : entry) {
            if (c == u' ')
                escaped += u"\\s+"_s;
            else if (special.contains(c))
                escaped += u'\\' + QString(c);
            else
                escaped += c;
        }
        alternatives << escaped;
    }
    return u"(?<![\\p{L}\\p{N}])(?:"_s + alternatives.join(u'|') + u")"_s + (pluralEnding ? u"(?:e?s)?"_s : QString())
           + u"(?![\\p{L}\\p{N}])"_s;
}

} // namespace tessaro
