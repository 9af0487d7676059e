// The dictionary generator: a seeded random source, Turkish-looking words made of
// syllables, the rows built from them, the fast write of the file, and the sampling of
// search texts from a finished file.
#include "tools/generated_dictionary.h"

#include "platform/steps.h"
#include "store/database.h"
#include "store/dictionary_writer.h"
#include "tools/seeded_random.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

using Random = SeededRandom;

// Letters weighted by repetition: the more often a letter stands here, the more often
// the words use it.
constexpr std::u16string_view kOnsets = u"bbcççddfgghjkkkllmmnnpprrsssştttvyyz";
constexpr std::u16string_view kCodas = u"kkllmmnnrrrsşttzzçpyğ";
// Vowels by harmony: a word keeps to back or to front vowels, and o and ö stand only in
// its first syllable.
constexpr std::u16string_view kBackFirst = u"aaaıou";
constexpr std::u16string_view kBackLater = u"aaıu";
constexpr std::u16string_view kFrontFirst = u"eeeiöü";
constexpr std::u16string_view kFrontLater = u"eeiü";
constexpr std::u16string_view kVowels = u"aâeıiîoöuüû";

bool isVowel(QChar letter) {
    return kVowels.find(letter.unicode()) != std::u16string_view::npos;
}

// A word of `syllables` syllables in Turkish shape: no two vowels side by side, and ğ
// never at the start or after a consonant.
QString makeWord(Random& random, int syllables) {
    const bool front = random.chance(1, 2);
    QString word;
    word.reserve(syllables * 3);
    for (int i = 0; i < syllables; ++i) {
        const bool first = i == 0;
        if (!first || random.chance(3, 4)) {
            const bool afterVowel = !word.isEmpty() && isVowel(word.back());
            word += afterVowel && random.chance(1, 24) ? QChar(u'ğ') : QChar(random.pick(kOnsets));
        }
        const std::u16string_view vowels =
            front ? (first ? kFrontFirst : kFrontLater) : (first ? kBackFirst : kBackLater);
        word += QChar(random.pick(vowels));
        // A lone vowel makes no word.
        if (random.chance(2, 5) || word.size() == 1) {
            word += QChar(random.pick(kCodas));
        }
    }
    return word;
}

// The first letter in upper case under Turkish rules: i gives İ, ı gives I.
QString capitalised(QString text) {
    if (!text.isEmpty()) {
        const QChar first = text.front();
        text[0] = first == u'i' ? QChar(u'İ') : first == u'ı' ? QChar(u'I') : first.toUpper();
    }
    return text;
}

// The accusative ending as it stands after a headword ("ağaç, -cı"): ı i u ü by the
// last vowel, after y when the word ends in a vowel, else after the last consonant,
// which softens from k p ç to ğ b c.
QString accusativeSuffix(QStringView word) {
    QChar ending = u'ı';
    for (auto letter = word.rbegin(); letter != word.rend(); ++letter) {
        if (isVowel(*letter)) {
            constexpr std::u16string_view kEndingByVowel = u"ııiıiiuüuüu";  // as kVowels
            ending = QChar(kEndingByVowel[kVowels.find(letter->unicode())]);
            break;
        }
    }
    const QChar last = word.back();
    QChar consonant = last;
    if (isVowel(last)) {
        consonant = u'y';
    } else if (last == u'k') {
        consonant = u'ğ';
    } else if (last == u'p') {
        consonant = u'b';
    } else if (last == u'ç') {
        consonant = u'c';
    }
    return QString(consonant) + ending;
}

// The small sets the label and note columns draw from; repeated items come up more often.
struct Vocabularies {
    std::vector<QString> wordTypes{u"isim"_s,  u"isim"_s,  u"isim"_s, u"isim"_s, u"isim"_s,
                                   u"sıfat"_s, u"sıfat"_s, u"fiil"_s, u"zarf"_s};
    std::vector<QString> usages{u"mecaz"_s,   u"mecaz"_s,        u"mecaz"_s,
                                u"eskimiş"_s, u"eskimiş"_s,      u"argo"_s,
                                u"resmî"_s,   u"halk ağzında"_s, u"şaka yollu"_s};
    std::vector<QString> contexts{u"biyoloji"_s, u"müzik"_s,      u"hukuk"_s,      u"tıp"_s,
                                  u"fizik"_s,    u"matematik"_s,  u"denizcilik"_s, u"spor"_s,
                                  u"ticaret"_s,  u"dilbilgisi"_s, u"coğrafya"_s,   u"edebiyat"_s};
    std::vector<QString> languages{u"Arapça"_s,  u"Arapça"_s,    u"Arapça"_s,    u"Farsça"_s,
                                   u"Farsça"_s,  u"Fransızca"_s, u"Fransızca"_s, u"İtalyanca"_s,
                                   u"Rumca"_s,   u"Yunanca"_s,   u"Latince"_s,   u"İngilizce"_s,
                                   u"Almanca"_s, u"Moğolca"_s};
    std::vector<QString> verbs{u"etmek"_s,  u"etmek"_s,  u"olmak"_s,  u"olmak"_s,  u"vermek"_s,
                               u"almak"_s,  u"kalmak"_s, u"çıkmak"_s, u"düşmek"_s, u"gelmek"_s,
                               u"gitmek"_s, u"bulmak"_s, u"çekmek"_s, u"tutmak"_s, u"atmak"_s};
    std::vector<QString> objects{u"birine"_s, u"birinin"_s, u"bir şeyi"_s, u"bir şeye"_s,
                                 u"bir yerde"_s};
};

// The common words that meanings and example sentences are made of. Text uses a few
// words very often and most words rarely; the draw does the same.
class CommonWords {
  public:
    explicit CommonWords(Random& random) {
        words_.reserve(kSize);
        for (int i = 0; i < kSize; ++i) {
            words_.push_back(makeWord(random, random.between(1, 3)));
        }
    }

    const QString& word(Random& random) const {
        return words_[random.below(random.below(words_.size()) + 1)];
    }

    // `count` words, with `inserted` among them when it is given, as a sentence: a
    // capital first letter, now and then a comma, a full stop.
    QString sentence(Random& random, int count, const QString& inserted = {}) const {
        const int insertAt = inserted.isEmpty() ? -1 : random.between(0, count);
        QString text;
        text.reserve(count * 8 + inserted.size());
        const auto append = [&](const QString& word) {
            if (!text.isEmpty()) {
                text += QStringView(random.chance(1, 12) ? u", " : u" ");
            }
            text += word;
        };
        for (int i = 0; i <= count; ++i) {
            if (i == insertAt) {
                append(inserted);
            }
            if (i < count) {
                append(word(random));
            }
        }
        text += u'.';
        return capitalised(std::move(text));
    }

  private:
    static constexpr int kSize = 4096;
    std::vector<QString> words_;
};

// How many senses each entry gets: 1 to 6, with the mean of what is left over the
// entries left, so that the total comes out exact. The draw mixes "any of 1 to 6"
// (mean 3.5) with a fixed 1 or 6 in the proportion that gives that mean.
class SenseCounts {
  public:
    SenseCounts(qint64 entries, qint64 senses) : entriesLeft_(entries), sensesLeft_(senses) {}

    int next(Random& random) {
        const qint64 e = entriesLeft_;
        const qint64 s = sensesLeft_;
        const auto draw = static_cast<qint64>(random.below(static_cast<quint64>(5 * e)));
        int count = 0;
        if (2 * s < 7 * e) {
            count = draw < 2 * (s - e) ? random.between(1, 6) : 1;
        } else {
            count = draw < 2 * (6 * e - s) ? random.between(1, 6) : 6;
        }
        // What the entries after this one can still take.
        const qint64 low = std::max<qint64>(1, s - 6 * (e - 1));
        const qint64 high = std::min<qint64>(6, s - (e - 1));
        count = static_cast<int>(std::clamp<qint64>(count, low, high));
        --entriesLeft_;
        sensesLeft_ -= count;
        return count;
    }

  private:
    qint64 entriesLeft_;
    qint64 sensesLeft_;
};

// The rows of the dictionary, word by word: the headword row, its multi-word entries,
// and the senses of each.
class RowGenerator {
  public:
    RowGenerator(const GeneratorSettings& settings, DictionaryWriter& writer)
        : random_(settings.seed),
          commonWords_(random_),
          senseCounts_(settings.entries, settings.senses),
          writer_(writer) {}

    GeneratedCounts run(qint64 entries) {
        GeneratedCounts counts;
        while (counts.entries < entries) {
            // Most words have up to three entries, a few many more.
            const int wanted =
                random_.chance(1, 32) ? random_.between(11, 18) : random_.between(0, 3);
            const qint64 room = entries - counts.entries - 1;
            const int multiWord = static_cast<int>(std::min<qint64>(wanted, room));
            const QString wordId = QString::number(++counts.words);
            const QString headword = addHeadword(wordId);
            for (int number = 1; number <= multiWord; ++number) {
                addMultiWordEntry(wordId, number, headword);
            }
            counts.entries += 1 + multiWord;
        }
        counts.senses = senses_;
        return counts;
    }

  private:
    // An empty cell: Null in some rows and the empty text in others, as real files have.
    DictionaryValue empty() {
        return random_.chance(1, 2) ? DictionaryValue::null() : DictionaryValue::text({});
    }
    DictionaryValue sometimes(quint64 numerator, quint64 denominator,
                              const std::vector<QString>& items) {
        return random_.chance(numerator, denominator) ? DictionaryValue::text(random_.pick(items))
                                                      : empty();
    }

    QString addHeadword(const QString& wordId) {
        const int syllables = random_.pick(std::array{2, 2, 3, 3, 3, 4, 4});
        QString headword = makeWord(random_, syllables);
        DictionaryValue special = empty();
        if (random_.chance(1, 30)) {
            // A long vowel, written with a circumflex and noted for the reader.
            const auto vowel = std::find_if(headword.begin(), headword.end(), [](QChar c) {
                return c == u'a' || c == u'i' || c == u'u';
            });
            if (vowel != headword.end()) {
                const QChar plain = *vowel;
                *vowel = plain == u'a' ? QChar(u'â') : plain == u'i' ? QChar(u'î') : QChar(u'û');
                special = DictionaryValue::text(u"("_s + plain + u" uzun okunur)"_s);
            }
        }
        if (random_.chance(1, 25)) {
            headword = capitalised(std::move(headword));
            special = DictionaryValue::text(u"özel ad"_s);
        }
        const DictionaryValue suffix =
            random_.chance(2, 5) ? DictionaryValue::text(accusativeSuffix(headword)) : empty();
        const DictionaryValue language = sometimes(1, 6, vocabularies_.languages);
        const DictionaryValue plural =
            random_.chance(1, 150)
                ? DictionaryValue::text(u"çoğulu: "_s + makeWord(random_, random_.between(2, 3)))
                : empty();
        writer_.addEntryRow(std::array{DictionaryValue::text(headword),
                                       DictionaryValue::text(wordId), DictionaryValue::text(u"0"_s),
                                       suffix, language, empty(), plural, special});
        addSenses(wordId, u"0"_s, headword, false);
        return headword;
    }

    void addMultiWordEntry(const QString& wordId, int number, const QString& headword) {
        QString text;
        bool isVerb = false;
        switch (random_.below(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                text = headword + u' ' + random_.pick(vocabularies_.verbs);
                isVerb = true;
                break;
            case 4:
            case 5:
            case 6:
                text = headword + u' ' + commonWords_.word(random_);
                break;
            default:
                text = commonWords_.word(random_) + u' ' + headword;
                break;
        }
        const QString multNo = QString::number(number);
        const DictionaryValue object = sometimes(1, 25, vocabularies_.objects);
        writer_.addEntryRow(std::array{DictionaryValue::text(text), DictionaryValue::text(wordId),
                                       DictionaryValue::text(multNo), empty(), empty(), object,
                                       empty(), empty()});
        addSenses(wordId, multNo, text, isVerb);
    }

    void addSenses(const QString& wordId, const QString& multNo, const QString& entryText,
                   bool isVerb) {
        const int count = senseCounts_.next(random_);
        for (int number = 1; number <= count; ++number) {
            const DictionaryValue wordType =
                isVerb ? (random_.chance(3, 4) ? DictionaryValue::text(u"fiil"_s) : empty())
                       : sometimes(2, 3, vocabularies_.wordTypes);
            const DictionaryValue wordType2 = sometimes(1, 25, vocabularies_.wordTypes);
            const DictionaryValue wordType3 = sometimes(1, 250, vocabularies_.wordTypes);
            const DictionaryValue usage1 = sometimes(1, 7, vocabularies_.usages);
            const DictionaryValue usage2 = sometimes(1, 60, vocabularies_.usages);
            const DictionaryValue context1 = sometimes(1, 8, vocabularies_.contexts);
            const DictionaryValue context2 = sometimes(1, 80, vocabularies_.contexts);
            const DictionaryValue meaning =
                DictionaryValue::text(commonWords_.sentence(random_, random_.between(4, 12)));
            const DictionaryValue example = random_.chance(1, 2)
                                                ? DictionaryValue::text(commonWords_.sentence(
                                                      random_, random_.between(3, 9), entryText))
                                                : empty();
            writer_.addSenseRow(
                std::array{DictionaryValue::text(wordId), DictionaryValue::text(multNo),
                           DictionaryValue::integer(number), wordType, wordType2, wordType3, usage1,
                           usage2, context1, context2, meaning, example});
        }
        senses_ += count;
    }

    Random random_;
    const Vocabularies vocabularies_;
    const CommonWords commonWords_;
    SenseCounts senseCounts_;
    DictionaryWriter& writer_;
    qint64 senses_ = 0;
};

}  // namespace

GeneratedCounts generateDictionary(const QString& path, const GeneratorSettings& settings) {
    // Every entry has 1 to 6 senses.
    if (settings.entries < 0 || settings.senses < settings.entries ||
        (settings.senses + 5) / 6 > settings.entries) {
        fail("a dictionary of " + std::to_string(settings.entries) + " entries cannot have " +
             std::to_string(settings.senses) + " senses: each entry has 1 to 6");
    }
    DictionaryWriter writer(path);
    GeneratedCounts counts = RowGenerator(settings, writer).run(settings.entries);
    writer.finish(ExistingFile::Replace);
    return counts;
}

QStringList sampleSearchTexts(const QString& dictionaryPath, int count, quint64 seed) {
    const Database database = Database::openReadOnly(dictionaryPath);
    // CAST: files made by other tools may keep MULT_NO as a number or without a type.
    const QString headwordRow = u"0"_s;
    const qint64 headwords =
        database
            .openResultSet("SELECT COUNT(*) AS N FROM WORDMULT WHERE CAST(MULT_NO AS TEXT) = ?1",
                           {headwordRow})
            .value("N")
            .joined()
            .toLongLong();
    if (count <= 0) {
        return {};
    }
    if (headwords == 0) {
        fail("the dictionary has no headwords to draw search texts from");
    }
    Random random(seed);
    std::vector<qint64> draws(static_cast<std::size_t>(count));
    for (qint64& draw : draws) {
        draw = static_cast<qint64>(random.below(static_cast<quint64>(headwords)));
    }
    // One pass over the headwords in file order reads the drawn ones.
    std::vector<qint64> wanted = draws;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<QString> texts;
    texts.reserve(wanted.size());
    ResultSet rows = database.openResultSet(
        "SELECT HEAD_MULT FROM WORDMULT WHERE CAST(MULT_NO AS TEXT) = ?1 ORDER BY rowid",
        {headwordRow});
    qint64 position = 0;
    for (const qint64 ordinal : wanted) {
        for (; position < ordinal; ++position) {
            rows.moveNext();
        }
        texts.push_back(rows.value("HEAD_MULT").joined());
    }
    QStringList sample;
    sample.reserve(count);
    for (const qint64 draw : draws) {
        const auto at = std::lower_bound(wanted.begin(), wanted.end(), draw) - wanted.begin();
        sample.push_back(texts[static_cast<std::size_t>(at)]);
    }
    return sample;
}

}  // namespace kelamor
