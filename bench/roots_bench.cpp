// The root finder's speed and memory: words a second of `find` on a generated dictionary
// of 50,000 Turkish-looking headwords fed with inflected forms of them (also with some of
// their forms listed in the file, as some sources give them), and on the generated
// 1,000,000-entry file; the 95th percentile of one `find` on that file; and
// how much the process grows from the open dictionary to the finder with its lexicon.
//
//   roots_bench [FILE]   FILE: the 1,000,000-entry dictionary (scripts/bench makes it as
//                        bench-data/generated-1m.mdb); without it, only the first part.
#include "platform/steps.h"
#include "roots/root_finder.h"
#include "store/dictionary.h"
#include "store/dictionary_writer.h"
#include "tools/generated_dictionary.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

// The second field of statm counts resident pages, here turned into megabytes of 1,000,000 bytes:
// 25,000 pages of 4,096 bytes give 102.4. If the file cannot be read, the count stays 0 and so
// does the result.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

bool isBack(QChar vowel) {
    return QStringView(u"aıou").contains(vowel);
}
// Knows lower-case letters alone; a capital vowel counts as a consonant, which is why `run` lowers
// the case of the large file's headwords before it inflects them.
bool isVowel(QChar c) {
    return QStringView(u"aeıioöuü").contains(c);
}

QChar lastVowelOf(const QString& word) {
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        if (isVowel(word[i])) {
            return word[i];
        }
    }
    // A word without a vowel is treated as if its last one were e, so `lAr` is written "ler" on
    // it.
    return u'e';
}

// The pattern of a suffix written onto a word by harmony and the joints (without
// softening: the words generated here end where no softening happens).
QString inflected(QString word, QStringView pattern) {
    // An empty pattern gives the word back unchanged; with any other the word must not be empty,
    // as `back()` is read for each symbol.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar symbol = pattern[i];
        const bool endsInVowel = isVowel(word.back());
        // Parentheses hold exactly one optional symbol: adding 2 puts `i` on the closing one, and
        // the loop's own step passes it.
        if (symbol == u'(') {
            const QChar optional = pattern[i + 1];
            i += 2;
            const bool optionalIsVowel = optional == u'I' || optional == u'A' || isVowel(optional);
            // A buffer consonant after a vowel, a vowel after a consonant.
            if (optionalIsVowel == endsInVowel) {
                // `(y)I` on "yol": neither y nor the word's end is a vowel, so y is dropped and
                // the result is "yolu". On "kapı" the two differ, y stays and the result is
                // "kapıyı".
                continue;
            }
            symbol = optional;
        }
        // Looked up anew for each symbol, because a vowel just added governs the next: "yol" with
        // `lArI` takes a from o, then ı from that a, and gives "yolları". With the o kept, the
        // last vowel would come out as u.
        const QChar v = lastVowelOf(word);
        switch (symbol.unicode()) {
            case u'A':
                word += isBack(v) ? u'a' : u'e';
                break;
            case u'I':
                word += QStringView(u"aı").contains(v)   ? u'ı'
                        : QStringView(u"ou").contains(v) ? u'u'
                        : QStringView(u"öü").contains(v) ? u'ü'
                                                         : u'i';
                break;
            case u'D':
                // The consonant follows the word's last letter: `DA` gives "kuşta" after ş, but
                // "yolda" after l.
                word += QStringView(u"fstkçşhp").contains(word.back()) ? u't' : u'd';
                break;
            default:
                word += symbol;
                break;
        }
    }
    return word;
}

// The empty last pattern leaves the noun bare, so about one noun form in sixteen is the headword
// itself.
constexpr std::array kNounEndings = {
    u"lAr", u"lArImIzdAn", u"(y)I", u"DA",  u"(s)I", u"(s)InDA", u"lArI",  u"(y)lA",
    u"DAn", u"(I)mIz",     u"lIK",  u"sIz", u"DAki", u"lArDA",   u"(y)DI", u""};
// Written for bare stems, so `run` puts them on `verbStems` and not on the -mAk headwords that the
// dictionary holds.
constexpr std::array kVerbEndings = {u"Iyor",    u"IyorIm", u"DI",   u"DIm",
                                     u"(y)AcAk", u"mIş",    u"mAdI", u"(y)Ip",
                                     u"mAk",     u"(y)An",  u"DIk",  u"(y)AbilIr"};

// The stems are kept without their -mAk, which `writeDictionary` adds; the two lists together make
// up the 50,000 headwords.
struct Lexicon50k {
    QStringList nouns;
    QStringList verbStems;
};

// 50,000 headwords of Turkish shape, made up here: harmonic syllables, verbs with -mAk.
Lexicon50k makeHeadwords(std::mt19937& random) {
    const QString consonants = u"bcçdfghjklmnprsştvyz"_s;
    const QString backVowels = u"aıou"_s;
    const QString frontVowels = u"eiöü"_s;
    const QString finals = u"lmnrsşyz"_s;  // no softening before a vowel
    QSet<QString> seen;
    Lexicon50k lexicon;
    auto pick = [&](const QString& from) { return from[random() % from.size()]; };
    // Repeated draws are skipped, so the total counts distinct words. One syllable allows at most
    // 20 * 8 * 8 = 1,280 of them though a third of the draws ask for it, so the longer words have
    // to fill the rest.
    while (lexicon.nouns.size() + lexicon.verbStems.size() < 50'000) {
        const QString& vowels = random() % 2 == 0 ? backVowels : frontVowels;
        QString word;
        const int syllables = 1 + static_cast<int>(random() % 3);
        for (int s = 0; s < syllables; ++s) {
            word += pick(consonants);
            word += pick(vowels);
        }
        word += pick(finals);
        // One set serves both lists, so no text is a noun and a verb stem at once.
        if (seen.contains(word)) {
            continue;
        }
        seen.insert(word);
        (random() % 5 == 0 ? lexicon.verbStems : lexicon.nouns).append(word);
    }
    return lexicon;
}

// With `listedForms`, every tenth noun lists its plural, as a source of inflected forms
// (a Wiktionary import) does for its words.
void writeDictionary(const QString& path, const Lexicon50k& lexicon, bool listedForms) {
    DictionaryWriter writer(path);
    auto add = [&](const QString& headword, const QString& label, std::vector<FormRecord> forms) {
        WordRecord word;
        word.headword.text = headword;
        word.headword.senses.push_back(SenseRecord{.wordType1 = label, .meaning = u"bir sözcük"_s});
        word.forms = std::move(forms);
        writer.addWord(word);
    };
    for (qsizetype i = 0; i < lexicon.nouns.size(); ++i) {
        const QString& noun = lexicon.nouns[i];
        std::vector<FormRecord> forms;
        // Nouns 0, 10, 20 and so on get the form; verbs are written without listed forms in either
        // file.
        if (listedForms && i % 10 == 0) {
            forms.push_back(FormRecord{.form = inflected(noun, u"lAr"), .tags = u"plural"_s});
        }
        add(noun, u"isim"_s, std::move(forms));
    }
    for (const QString& stem : lexicon.verbStems) {
        add(inflected(stem, u"mAk"), u"fiil"_s, {});
    }
    writer.finish(ExistingFile::Replace);
}

// `foundShare` is a fraction from 0 to 1, which `print` turns into per cent. The speed and the
// share cover all passes, the 95th percentile the first pass alone.
struct Figures {
    double wordsPerSecond = 0;
    double p95Microseconds = 0;
    double loadMilliseconds = 0;
    double growthMegabytes = 0;
    double foundShare = 0;
};

// Needs at least one form and one pass: with no timings the percentile below would index an empty
// vector.
Figures measure(const QString& path, const QStringList& forms, int passes) {
    const Dictionary dictionary = Dictionary::open(path);
    // This optional read comes before the first memory reading, so what it allocates is not taken
    // for growth of the finder.
    if (qEnvironmentVariableIsSet("ROOTS_BENCH_READ_ONLY")) {
        const auto readStart = Clock::now();
        qint64 rows = 0;
        dictionary.readHeadwords([&](std::string_view, std::string_view) { ++rows; });
        std::printf("read %lld rows in %.0f ms\n", static_cast<long long>(rows),
                    std::chrono::duration<double, std::milli>(Clock::now() - readStart).count());
    }
    // Taken before the finder is made, so the growth covers its construction as well as its
    // lexicon; the load time starts after the construction.
    const double before = residentMegabytes();
    const roots::RootFinder finder(dictionary);
    const auto loadStart = Clock::now();
    // Without this call the lexicon's reading would fall into the first timed form and into the
    // words per second.
    finder.find(u"ilk"_s);  // the lexicon is read at the first look-up
    Figures figures;
    figures.loadMilliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
    std::vector<double> each;
    each.reserve(static_cast<std::size_t>(forms.size()));
    qint64 found = 0;
    const auto start = Clock::now();
    for (int pass = 0; pass < passes; ++pass) {
        for (const QString& form : forms) {
            const auto one = Clock::now();
            found += finder.find(form).empty() ? 0 : 1;
            // Later passes repeat the same forms, so one sample per form is kept, which is also
            // what `each` has room for.
            if (pass == 0) {
                each.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - one).count());
            }
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.wordsPerSecond = static_cast<double>(forms.size()) * passes / seconds;
    std::sort(each.begin(), each.end());
    // The samples must be sorted by now; for 50,000 forms this reads index 47,500.
    figures.p95Microseconds = each[each.size() * 95 / 100];
    figures.growthMegabytes = residentMegabytes() - before;
    figures.foundShare = static_cast<double>(found) / (static_cast<double>(forms.size()) * passes);
    return figures;
}

void print(const char* name, const Figures& f) {
    std::printf(
        "%s: %.0f words/s, p95 %.1f us, lexicon read %.0f ms, memory growth %.1f MB, "
        "found %.1f %%\n",
        name, f.wordsPerSecond, f.p95Microseconds, f.loadMilliseconds, f.growthMegabytes,
        100 * f.foundShare);
}

int run(const QStringList& arguments) {
    // One generator with a fixed seed feeds the headwords and then the forms, so an added or moved
    // draw changes everything drawn after it.
    std::mt19937 random(20261217);
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"roots-50k.mdb"_s);
    const QString withForms = folder.filePath(u"roots-50k-forms.mdb"_s);
    // Both files are written from this one lexicon and later asked for the same forms, so their
    // two rows differ by the listed plurals alone.
    const Lexicon50k lexicon = makeHeadwords(random);
    writeDictionary(path, lexicon, false);
    writeDictionary(withForms, lexicon, true);
    QStringList forms;
    for (int i = 0; i < 50'000; ++i) {
        // About a quarter of the forms are verbs, close to the one in five among the headwords.
        if (random() % 4 == 0) {
            const QString& stem = lexicon.verbStems[random() % lexicon.verbStems.size()];
            forms.append(inflected(stem, kVerbEndings[random() % kVerbEndings.size()]));
        } else {
            const QString& noun = lexicon.nouns[random() % lexicon.nouns.size()];
            forms.append(inflected(noun, kNounEndings[random() % kNounEndings.size()]));
        }
    }
    print("50,000 headwords", measure(path, forms, 3));
    print("50,000 headwords, one noun in ten with its plural listed", measure(withForms, forms, 3));

    // The first argument is the program's own name, so the file is at index 1.
    if (arguments.size() > 1) {
        const QString large = arguments.at(1);
        QStringList largeForms;
        for (const QString& headword : sampleSearchTexts(large, 20'000, 19791107)) {
            largeForms.append(
                inflected(headword.toLower(), kNounEndings[random() % kNounEndings.size()]));
        }
        print("1,000,000 entries", measure(large, largeForms, 3));
    }
    return 0;
}

}  // namespace
}  // namespace kelamor

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // Stays 1 unless `run` gets to its end and gives its own status.
    int status = 1;
    const auto failure =
        kelamor::failureOf([&] { status = kelamor::run(QCoreApplication::arguments()); });
    if (failure) {
        std::fprintf(stderr, "roots_bench: %s\n", failure->what());
        return 1;
    }
    return status;
}
