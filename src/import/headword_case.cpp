// Deciding a dictionary's case rules from its letters, and lowering its capitals.
#include "import/headword_case.h"

namespace kelamor {

namespace {

bool hasTurkishLetter(QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'İ' || u == u'ı' || u == u'Ş' || u == u'ş' || u == u'Ğ' || u == u'ğ') {
            return true;
        }
    }
    return false;
}

// Has letters, none of them in lower case.
bool isInCapitals(QStringView text) {
    bool letters = false;
    for (const QChar c : text) {
        if (c.isLower()) {
            return false;
        }
        letters = letters || c.isUpper();
    }
    return letters;
}

}  // namespace

std::optional<CaseRules> caseRulesOf(QStringView language) {
    const QString name = language.trimmed().toString().toLower();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const bool turkish = name == u"tr" || name == u"tur" || name == u"turkish" ||
                         name == u"türkçe" || name.startsWith(u"tr-") || name.startsWith(u"tr_");
    return turkish ? CaseRules::Turkish : CaseRules::Other;
}

HeadwordCase::HeadwordCase(std::span<const QString> headwords, std::optional<CaseRules> given) {
    if (given) {
        rules_ = *given;
    } else {
        rules_ = CaseRules::Other;
        for (const QString& headword : headwords) {
            if (hasTurkishLetter(headword)) {
                rules_ = CaseRules::Turkish;
                break;
            }
        }
    }
    if (rules_ == CaseRules::Other) {
        qsizetype capitals = 0;
        for (const QString& headword : headwords) {
            capitals += isInCapitals(headword) ? 1 : 0;
        }
        lowersCapitals_ = capitals * 2 > static_cast<qsizetype>(headwords.size());
    }
}

QString HeadwordCase::stored(const QString& headword) const {
    // The language's own rules are the default ones of Unicode here: only Turkish and
    // Azeri pair I with ı, and those keep their headwords as written.
    return lowersCapitals_ && isInCapitals(headword) ? headword.toLower() : headword;
}

}  // namespace kelamor
