// The root finder's reading of a typed word: any bytes, as UTF-8, through the clean-up of
// the typed text and the engine over a small lexicon, in bounded work and without a
// fault; every reading names a headword of the lexicon.
//
// Input: the typed text.
#include "fuzz_input.h"
#include "roots/analyser.h"
#include "roots/lexicon.h"
#include "roots/typed_form.h"

#include <QString>

#include <vector>

using kelamor::fuzz::require;
namespace roots = kelamor::roots;

namespace {

const roots::Lexicon& lexicon() {
    static const roots::Lexicon words = [] {
        roots::Lexicon built;
        const char16_t* nouns[] = {u"kitap", u"ev",   u"göz",      u"ağız", u"hak",   u"saat",
                                   u"su",    u"o",    u"ben",      u"kale", u"kalem", u"İstanbul",
                                   u"çay",   u"ışık", u"öğretmen", u"hâlâ", u"hala",  u"işadamı"};
        for (const char16_t* noun : nouns) {
            built.add(QStringView(noun), roots::WordClass::Nominal);
        }
        const char16_t* verbs[] = {u"gelmek",   u"gitmek",  u"demek",   u"yemek",
                                   u"başlamak", u"ayırmak", u"değişmek"};
        for (const char16_t* verb : verbs) {
            built.add(QStringView(verb), roots::WordClass::Verb);
        }
        built.seal();
        return built;
    }();
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<roots::TypedForm> form = roots::typedFormOf(typed);
    if (!form) {
        return 0;
    }
    require(form->text.size() <= roots::kLongestWord, "a typed word is bounded");
    std::vector<roots::Reading> readings;
    roots::Analyser(lexicon()).read(form->word, readings);
    for (const roots::Reading& reading : readings) {
        require(reading.entry < lexicon().size(), "a reading names a headword of the lexicon");
        require(!reading.analysis.isEmpty(), "a reading has its analysis");
    }
    return 0;
}
