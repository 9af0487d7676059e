// The JSON Lines format of kelamor-import: how it is recognised, its help and summary.
#include "import/wiktextract/wiktextract_format.h"

#include "import/wiktextract/wiktextract_import.h"

#include <optional>

namespace kelamor::wiktextract {

namespace {

// What --help says of the JSON Lines input and how a line becomes rows.
QString usageText() {
    // Each rule stated here is carried out by other code, such as the numbering by
    // WordTable::number(), the senses by writeSenses() and the forms by FormWriter, so a change
    // there needs the same change in this text. The adjacent literals join into one string, and
    // each line brings its own \n.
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

// Judges by the content, not the file name: after an optional UTF-8 byte order mark and blanks,
// the first character must be "{". An empty file or one that opens with "[" is turned down.
// Nothing after that character is looked at, so a broken line shows up only during the import.
bool recognises(const importer::NamedFile& file) {
    return looksLikeJsonLines(file.content);
}

// Gives nullopt whatever the name, as one file holds the whole dictionary here.
std::optional<QString> partOf(const QString&) {
    return std::nullopt;
}

// Adds no companion files and keeps the order, which matters because convert() reads the first
// entry.
QStringList filesOf(const QStringList& named) {
    return named;
}

// Needs at least one entry in `files`, since front() of an empty list is undefined; further
// entries are ignored. Of the options only `info` is used.
importer::ImportSummary convert(const QStringList& files, const importer::ConvertOptions& options,
                                DictionaryWriter& writer, importer::ImportProgress& progress) {
    // Both passes run inside this call, so the counts are final once it returns. The name and
    // licence are filled in on the callee's own copy of the info.
    const ImportCounts counts = importWiktextract(files.front(), writer, progress, options.info);
    // The braces fill ImportSummary by position, and each arg() replaces the lowest marker left,
    // so both orders must be kept. Words exclude multi-word entries: a table of 5 with 2 of them
    // reads "3 words, 2 multi-word entries". The skipped figures need not explain every line
    // without a row, as blank lines count only as read.
    importer::ImportSummary summary{
        QStringLiteral("%1 words, %2 multi-word entries, %3 senses, %4 inflected forms")
            .arg(counts.words)
            .arg(counts.multiWordEntries)
            .arg(counts.senses)
            .arg(counts.forms),
        {QStringLiteral("read %1 lines; skipped %2 of other languages, %3 without a word, "
                        "%4 without a gloss; left out %5 labels without a Turkish name and "
                        "%6 empty glosses")
             .arg(counts.lines)
             .arg(counts.otherLanguages)
             .arg(counts.withoutWord)
             .arg(counts.withoutGloss)
             .arg(counts.labelsLeftOut)
             .arg(counts.emptyGlosses)},
        {}};
    // Counted in the first pass only, so reading the file twice does not double the figure. It
    // covers skipped lines too.
    if (counts.loneSurrogates > 0) {
        summary.notes << QStringLiteral("%1 escapes of a lone UTF-16 surrogate read as U+FFFD")
                             .arg(counts.loneSurrogates);
    }
    // An empty note means there is nothing to tell. Its counts come from both passes: headwords
    // left out in the first, characters removed in the second.
    if (const QString note = controlCharacterNote(counts.controls); !note.isEmpty()) {
        summary.notes << note;
    }
    return summary;
}

}  // namespace

// Ties the file-local functions above to the importer's table. Designated initialisers must follow
// the order in which ImportFormat declares its members.
importer::ImportFormat format() {
    return {.name = "wiktextract",
            .namedInputs = 1,
            .usage = "INPUT.jsonl[.gz|.xz] [OUTPUT.mdb]",
            .recognises = recognises,
            .partOf = partOf,
            .filesOf = filesOf,
            .convert = convert,
            .help = usageText};
}

}  // namespace kelamor::wiktextract
