// The JSON Lines side of kelamor-import.
#include "import/wiktextract/wiktextract_command.h"

#include "import/progress_line.h"
#include "import/wiktextract/wiktextract_import.h"
#include "platform/steps.h"

#include <optional>

namespace kelamor::wiktextract {

namespace {

// Below this size the import ends before a progress line could help.
constexpr qint64 kProgressMinBytes = 4 << 20;

// Megabytes read of the file and the pass, for a file large enough to want it.
void showRead(ProgressLine& progress, int pass, qint64 done, qint64 total) {
    // Small files get no progress line. The early return also keeps a total of zero away from the
    // division below.
    if (total < kProgressMinBytes) {
        return;
    }
    // Integer division drops the fraction: 50 of 200 million bytes gives 25, and 199 of 200
    // million gives 99, so 100 appears only once the whole size is read.
    const qint64 percent = done * 100 / total;
    // The first argument joins pass and percent into one number that changes only when one of them
    // does: 25 percent is 1025 in pass 1 and 2025 in pass 2. The factor 1000 leaves room for
    // percents up to 100, so the two passes never share a value. The text is handed over as a
    // callable that captures by reference.
    progress.show(pass * 1000 + percent, [&] {
        // "writing " carries a trailing space to be as wide as "checking", and the percent is
        // padded to three places, which keeps the columns steady. Megabytes here are millions of
        // bytes, unlike the threshold, which counts in powers of two.
        return QStringLiteral("kelamor-import: %1: %2 of %3 MB read (%4%)")
            .arg(pass == 1 ? QStringLiteral("checking") : QStringLiteral("writing "))
            .arg(static_cast<double>(done) / 1e6, 0, 'f', 1)
            .arg(static_cast<double>(total) / 1e6, 0, 'f', 1)
            .arg(percent, 3);
    });
}

}  // namespace

// The text restates rules that the import code carries out, so a change to one needs a change to
// the other. Its suffix examples follow accusativeSuffix: "kitap" and "kitabı" share four letters,
// and the note starts at the changed fifth, giving "bı".
QString usageText() {
    return QStringLiteral(
        "How a line of Wiktionary's JSON Lines becomes rows:\n"
        "  - The lines are the extractor wiktextract's (the files of kaikki.org), of the\n"
        "    Turkish or the English edition, plain, .gz or .xz. The file is read twice:\n"
        "    the words first, then the senses. A line that is not valid JSON or not an\n"
        "    object stops the import with its file and line number.\n"
        "  - Only the lines whose lang_code is \"tr\" are imported; lines of other\n"
        "    languages, without a word or without a gloss are skipped and counted.\n"
        "  - Each word and etymology is a headword row (MULT_NO \"0\", WORD_ID 1, 2, ...\n"
        "    in file order); lines of the same word with another etymology_number\n"
        "    (English edition) or etymology text (Turkish edition) are separate words.\n"
        "    The parts of speech of one etymology are one word, senses in file order.\n"
        "  - A word with spaces whose first word is a headword of the file (\"göz\n"
        "    atmak\" under \"göz\") is a multi-word entry of that word, MULT_NO 1, 2,\n"
        "    ... in Turkish order; any other is a headword of its own.\n"
        "  - Each sense with a gloss is a SENSES row, SENSE_NO 1, 2, ...; MEANING is\n"
        "    its own gloss (the last of its glosses) as plain text; CÜMLE the text of\n"
        "    its first example, without translation or reference.\n"
        "  - WORD_TYPE1: the part of speech in Turkish (noun isim, verb fiil, adj\n"
        "    sıfat, adv zarf, pron zamir, postp edat, conj bağlaç, intj ünlem, name\n"
        "    özel isim ...).\n"
        "  - USAGE_TYPE1, USAGE_TYPE2: usage tags in Turkish (figuratively mecaz,\n"
        "    archaic or obsolete eskimiş, slang argo, dialectal halk ağzında, informal\n"
        "    teklifsiz konuşmada ...); untranslated Turkish labels (raw_tags) that are\n"
        "    such labels pass as they are.\n"
        "  - CONTEXT1, CONTEXT2: topics and field tags in Turkish (medicine tıp, law\n"
        "    hukuk, botany bitki bilimi, music müzik ...). Tags and topics without a\n"
        "    Turkish label are left out and counted.\n"
        "  - LANGUAGE1: the language the word came from (\"Arapça\", \"Farsça\" ...):\n"
        "    the first borrowing or derivation of the etymology templates that is not\n"
        "    from a Turkic stage of Turkish, or an etymology text that opens with a\n"
        "    language.\n"
        "  - SUFFIX: from the accusative singular of a noun (\"tarak, -ğı\", \"kitap,\n"
        "    -bı\").\n"
        "  - SPECIAL: \"özel\" for proper nouns.\n"
        "  - FORMS: the inflected forms a word's lines list (\"kitabı\", tagged\n"
        "    \"accusative definite\"), each with its tags once; the inflection table's\n"
        "    heads, the template's name, romanizations and the forms of multi-word\n"
        "    entries are left out.\n"
        "  - Wiki markup and HTML are removed and whitespace collapsed; empty glosses\n"
        "    are dropped.\n"
        "  - Wiktionary's text is under CC BY-SA: so is a dictionary imported from it.\n");
}

// Returns 0 after a summary on `out`, or 1 after a one-line message on `err`.
int runImport(const QString& input, const QString& output, bool force, QTextStream& out,
              QTextStream& err, bool showProgress, const DictionaryInfo& info) {
    // Both results are declared outside the block below because they must outlive the progress
    // line. `counts` stays empty until the import returns normally.
    std::optional<ImportCounts> counts;
    std::optional<StepFailed> failure;
    {
        // The inner scope ends the progress line's lifetime before the error message or the
        // summary is written, so its destructor has already run by then.
        ProgressLine progress(err, showProgress);
        failure = failureOf([&] {
            counts = importWiktextract(
                input, output, force,
                [&](int pass, qint64 done, qint64 total) { showRead(progress, pass, done, total); },
                info);
        });
    }
    // This check must come before the summary: after a failed import `counts` may hold nothing,
    // and reading through an empty optional is undefined behaviour.
    if (failure) {
        err << "kelamor-import: " << QString::fromUtf8(failure->what()) << "\n";
        return 1;
    }
    // Each arg() fills the lowest-numbered marker still left, so the calls must follow the
    // numbers, not the places in the text. %11 is printed in the first line but filled last, by
    // the count of forms.
    out << QStringLiteral(
               "kelamor-import: wrote %1: %2 words, %3 multi-word entries, %4 senses, %11 "
               "inflected forms\n"
               "kelamor-import: read %5 lines; skipped %6 of other languages, %7 without a "
               "word, %8 without a gloss; left out %9 labels without a Turkish name and %10 "
               "empty glosses\n")
               .arg(output)
               .arg(counts->words)
               .arg(counts->multiWordEntries)
               .arg(counts->senses)
               .arg(counts->lines)
               .arg(counts->otherLanguages)
               .arg(counts->withoutWord)
               .arg(counts->withoutGloss)
               .arg(counts->labelsLeftOut)
               .arg(counts->emptyGlosses)
               .arg(counts->forms);
    return 0;
}

}  // namespace kelamor::wiktextract
