// The tables of Turkish labels and their look-ups.
#include "import/turkish_labels.h"

#include "import/common/text_tables.h"

#include <span>

namespace kelamor::labels {

namespace {

// Translates the names that dictionary sources give to word classes, genders, numbers, usages,
// topics and languages into Turkish labels. The constant arrays of rows hold the data: tableOf
// turns an array into a map from source name to label, and turkishOf gathers the labels alone, for
// recognising text that is already Turkish. The public functions keep these maps and sets as local
// statics, built on the first call and only read afterwards. A name looked up in a map goes
// through the same trimming and lowercasing as the row names did, and one that is not found gives
// no value. grammaticalLabel joins the part of speech, gender and number tables into one search.
struct Row {
    // May be written in mixed case, since tableOf passes it through key: "personalPronoun" is
    // stored as "personalpronoun".
    const char16_t* from;
    // Handed out exactly as spelled here. Several rows may share one label, as "noun" and "n"
    // share "isim".
    const char16_t* to;
};

// Parts of speech by the names of the sources: the data models' short names ("adj",
// "intj"), the English words and dictionary abbreviations ("n", "v").
constexpr Row kPartsOfSpeech[] = {
    {u"noun", u"isim"},
    {u"n", u"isim"},
    {u"name", u"özel isim"},
    {u"proper noun", u"özel isim"},
    {u"prop", u"özel isim"},
    {u"verb", u"fiil"},
    {u"v", u"fiil"},
    {u"vt", u"fiil"},
    {u"vi", u"fiil"},
    {u"adj", u"sıfat"},
    {u"adjective", u"sıfat"},
    {u"a", u"sıfat"},
    {u"adv", u"zarf"},
    {u"adverb", u"zarf"},
    {u"pron", u"zamir"},
    {u"pronoun", u"zamir"},
    {u"postp", u"edat"},
    {u"postposition", u"edat"},
    {u"prep", u"edat"},
    {u"preposition", u"edat"},
    {u"particle", u"edat"},
    {u"conj", u"bağlaç"},
    {u"conjunction", u"bağlaç"},
    {u"intj", u"ünlem"},
    {u"interj", u"ünlem"},
    {u"interjection", u"ünlem"},
    {u"num", u"sayı"},
    {u"numeral", u"sayı"},
    {u"det", u"sıfat"},
    {u"determiner", u"sıfat"},
    {u"art", u"tanımlık"},
    {u"article", u"tanımlık"},
    {u"suffix", u"ek"},
    {u"prefix", u"ön ek"},
    {u"affix", u"ek"},
    {u"abbrev", u"kısaltma"},
    {u"abbreviation", u"kısaltma"},
    {u"phrase", u"söz öbeği"},
    {u"proverb", u"atasözü"},
    {u"character", u"harf"},
    {u"letter", u"harf"},
    {u"symbol", u"simge"},
    {u"punct", u"noktalama işareti"},
    {u"syllable", u"hece"},
    // FreeDict's part-of-speech tags beside the short names above ("pn", and the
    // finer classes of its Italian and Polish dictionaries, compared without case).
    {u"pn", u"özel isim"},
    {u"acronym", u"kısaltma"},
    {u"idiom", u"deyim"},
    {u"modal", u"yardımcı fiil"},
    {u"personalPronoun", u"kişi zamiri"},
    {u"possessivePronoun", u"iyelik zamiri"},
    {u"demonstrativePronoun", u"işaret zamiri"},
    {u"interrogativePronoun", u"soru zamiri"},
    {u"indefinitePronoun", u"belgisiz zamir"},
    {u"possessiveAdjective", u"iyelik sıfatı"},
    {u"participleAdjective", u"sıfat-fiil"},
    {u"cardinalNumeral", u"asıl sayı"},
    {u"indefiniteCardinalNumeral", u"belgisiz sayı"},
    {u"numeralFraction", u"kesir sayısı"},
};

// Grammatical gender, by the tags' names and their one-letter forms ("n" is the neuter
// only where a source writes genders as letters; elsewhere it is the noun).
constexpr Row kGenders[] = {
    {u"masc", u"eril"},         {u"masculine", u"eril"},        {u"m", u"eril"},
    {u"fem", u"dişil"},         {u"feminine", u"dişil"},        {u"f", u"dişil"},
    {u"neut", u"yansız"},       {u"neuter", u"yansız"},         {u"n", u"yansız"},
    {u"ut", u"ortak cinsiyet"}, {u"common", u"ortak cinsiyet"},
};

// Grammatical number.
constexpr Row kNumbers[] = {
    {u"pl", u"çoğul"},
    {u"plural", u"çoğul"},
    {u"sg", u"tekil"},
    {u"singular", u"tekil"},
};

// English usage tags; the Turkish edition translates its own labels into the same tags.
constexpr Row kUsages[] = {
    {u"figuratively", u"mecaz"},
    {u"figurative", u"mecaz"},
    {u"metaphoric", u"mecaz"},
    {u"archaic", u"eskimiş"},
    {u"obsolete", u"eskimiş"},
    {u"dated", u"eskimiş"},
    {u"slang", u"argo"},
    {u"dialectal", u"halk ağzında"},
    {u"informal", u"teklifsiz konuşmada"},
    {u"colloquial", u"konuşma dilinde"},
    {u"vernacular", u"konuşma dilinde"},
    {u"humorous", u"şaka yollu"},
    {u"jocular", u"şaka yollu"},
    {u"pejorative", u"aşağılama"},
    {u"derogatory", u"aşağılama"},
    {u"offensive", u"hakaret yollu"},
    {u"vulgar", u"kaba konuşmada"},
    {u"childish", u"çocuk dilinde"},
    {u"poetic", u"şiir dilinde"},
    {u"literary", u"edebî"},
    {u"formal", u"resmî"},
    {u"rare", u"az kullanılır"},
    {u"euphemistic", u"örtmece"},
    {u"ironic", u"alay yollu"},
    {u"sarcastic", u"alay yollu"},
};

// English topics and field tags.
constexpr Row kContexts[] = {
    {u"medicine", u"tıp"},
    {u"medical", u"tıp"},
    {u"law", u"hukuk"},
    {u"legal", u"hukuk"},
    {u"botany", u"bitki bilimi"},
    {u"music", u"müzik"},
    {u"zoology", u"hayvan bilimi"},
    {u"anatomy", u"anatomi"},
    {u"biology", u"biyoloji"},
    {u"chemistry", u"kimya"},
    {u"physics", u"fizik"},
    {u"mathematics", u"matematik"},
    {u"geometry", u"geometri"},
    {u"astronomy", u"gök bilimi"},
    {u"geography", u"coğrafya"},
    {u"geology", u"jeoloji"},
    {u"linguistics", u"dil bilimi"},
    {u"grammar", u"dil bilgisi"},
    {u"philosophy", u"felsefe"},
    {u"religion", u"din"},
    {u"islam", u"din"},
    {u"christianity", u"din"},
    {u"military", u"askerlik"},
    {u"nautical", u"denizcilik"},
    {u"sports", u"spor"},
    {u"economics", u"ekonomi"},
    {u"finance", u"ekonomi"},
    {u"business", u"ticaret"},
    {u"commerce", u"ticaret"},
    {u"computing", u"bilişim"},
    {u"psychology", u"ruh bilimi"},
    {u"sociology", u"toplum bilimi"},
    {u"history", u"tarih"},
    {u"literature", u"edebiyat"},
    {u"cooking", u"mutfak"},
    {u"agriculture", u"tarım"},
    {u"architecture", u"mimarlık"},
    {u"arts", u"sanat"},
    {u"theater", u"tiyatro"},
    {u"film", u"sinema"},
    {u"electricity", u"elektrik"},
    {u"engineering", u"teknik"},
    {u"politics", u"siyaset"},
    {u"printing", u"matbaacılık"},
    {u"photography", u"fotoğrafçılık"},
    {u"mythology", u"mitoloji"},
    {u"games", u"oyun"},
    {u"pharmacology", u"eczacılık"},
    {u"veterinary", u"veteriner hekimliği"},
};

// Languages by Wiktionary code and by English name.
constexpr Row kLanguages[] = {
    {u"ar", u"Arapça"},     {u"arabic", u"Arapça"},
    {u"fa", u"Farsça"},     {u"persian", u"Farsça"},
    {u"pal", u"Farsça"},    {u"middle persian", u"Farsça"},
    {u"fr", u"Fransızca"},  {u"french", u"Fransızca"},
    {u"it", u"İtalyanca"},  {u"italian", u"İtalyanca"},
    {u"vec", u"İtalyanca"}, {u"venetian", u"İtalyanca"},
    {u"el", u"Yunanca"},    {u"greek", u"Yunanca"},
    {u"grc", u"Yunanca"},   {u"ancient greek", u"Yunanca"},
    {u"gkm", u"Yunanca"},   {u"byzantine greek", u"Yunanca"},
    {u"la", u"Latince"},    {u"latin", u"Latince"},
    {u"en", u"İngilizce"},  {u"english", u"İngilizce"},
    {u"de", u"Almanca"},    {u"german", u"Almanca"},
    {u"es", u"İspanyolca"}, {u"spanish", u"İspanyolca"},
    {u"pt", u"Portekizce"}, {u"portuguese", u"Portekizce"},
    {u"ru", u"Rusça"},      {u"russian", u"Rusça"},
    {u"hy", u"Ermenice"},   {u"armenian", u"Ermenice"},
    {u"he", u"İbranice"},   {u"hebrew", u"İbranice"},
    {u"ku", u"Kürtçe"},     {u"kurdish", u"Kürtçe"},
    {u"bg", u"Bulgarca"},   {u"bulgarian", u"Bulgarca"},
    {u"hu", u"Macarca"},    {u"hungarian", u"Macarca"},
    {u"ro", u"Rumence"},    {u"romanian", u"Rumence"},
    {u"sq", u"Arnavutça"},  {u"albanian", u"Arnavutça"},
    {u"ka", u"Gürcüce"},    {u"georgian", u"Gürcüce"},
    {u"mn", u"Moğolca"},    {u"mongolian", u"Moğolca"},
    {u"zh", u"Çince"},      {u"chinese", u"Çince"},
    {u"ja", u"Japonca"},    {u"japanese", u"Japonca"},
    {u"sa", u"Sanskritçe"}, {u"sanskrit", u"Sanskritçe"},
    {u"sh", u"Sırpça"},     {u"serbo-croatian", u"Sırpça"},
    {u"nl", u"Felemenkçe"}, {u"dutch", u"Felemenkçe"},
    {u"pl", u"Lehçe"},      {u"polish", u"Lehçe"},
    {u"syc", u"Süryanice"}, {u"classical syriac", u"Süryanice"},
    {u"sog", u"Soğdca"},    {u"sogdian", u"Soğdca"},
};

// Turkish names of the same languages that Turkish etymologies use beside the above.
constexpr const char16_t* kMoreLanguageNames[] = {u"Rumca", u"Eski Yunanca", u"Acemce"};

// Building a table and searching it must both use this form, or names stop matching: " Adj "
// becomes "adj" on either side. QString::toLower does not follow the system locale, so "INTJ"
// gives "intj" on a Turkish system too. Only the ends are trimmed; spaces inside a name stay as
// they are.
QString key(QStringView text) {
    return text.trimmed().toString().toLower();
}

// The strings are copied out of the rows, and the lowercased source name becomes the map's key.
importer::TextMap<QString> tableOf(std::span<const Row> rows) {
    importer::TextMap<QString> table;
    // An upper bound: names that become equal after key share one entry.
    table.reserve(rows.size());
    for (const Row& row : rows) {
        // A name given twice takes its last row.
        table.insert_or_assign(key(QString::fromUtf16(row.from)), QString::fromUtf16(row.to));
    }
    return table;
}

// Uses only the right-hand column, so rows with the same label add it once: "adj", "adjective" and
// "a" leave a single "sıfat". The labels are not passed through key.
importer::TextSet turkishOf(std::span<const Row> rows) {
    importer::TextSet labels;
    for (const Row& row : rows) {
        labels.insert(QString::fromUtf16(row.to));
    }
    return labels;
}

// An empty or blank name finds nothing, because no row has an empty source name.
std::optional<QString> find(const importer::TextMap<QString>& table, QStringView name) {
    const auto found = table.find(key(name));
    if (found == table.end()) {
        return std::nullopt;
    }
    // The caller gets its own QString, not a reference into the static table.
    return found->second;
}

}  // namespace

// A closing dot is not removed here: "n" gives "isim" but "n." gives nothing. grammaticalLabel
// takes the dot off before it calls this.
std::optional<QString> partOfSpeech(QStringView name) {
    // Initialised once, on the first call, and C++ makes that initialisation safe between threads.
    // The same holds for the other local statics below.
    static const importer::TextMap<QString> table = tableOf(kPartsOfSpeech);
    return find(table, name);
}

// Call this only for text known to be a gender where the letter "n" may occur: here it gives
// "yansız", while partOfSpeech gives "isim".
std::optional<QString> grammaticalGender(QStringView name) {
    static const importer::TextMap<QString> table = tableOf(kGenders);
    return find(table, name);
}

// "pl" is the plural here and gives "çoğul"; language() reads the same two letters as a code and
// gives "Lehçe".
std::optional<QString> grammaticalNumber(QStringView name) {
    static const importer::TextMap<QString> table = tableOf(kNumbers);
    return find(table, name);
}

// Tries the Turkish labels first, then the three tables in a fixed order. "fem." is not a Turkish
// label, loses its dot, is not found as a part of speech and comes back from the genders as
// "dişil".
std::optional<QString> grammaticalLabel(QStringView label) {
    static const importer::TextSet turkish = [] {
        importer::TextSet all = turkishOf(kPartsOfSpeech);
        all.merge(turkishOf(kGenders));
        all.merge(turkishOf(kNumbers));
        return all;
    }();
    QStringView name = label.trimmed();
    // Runs on the trimmed text with any dot still on it, and returns a label already in Turkish
    // without translating it.
    if (turkish.contains(name)) {
        return name.toString();
    }
    // Takes off one dot at most, and shortens only the view, not the caller's text. A lone "."
    // becomes empty and finds nothing below.
    if (name.endsWith(u'.')) {
        name.chop(1);
    }
    // Parts of speech come before genders because "n" is in both tables: "n." must give "isim"
    // here, not "yansız".
    if (auto found = partOfSpeech(name)) {
        return found;
    }
    if (auto found = grammaticalGender(name)) {
        return found;
    }
    // The last table, so its empty result is also the answer for labels of another kind.
    return grammaticalNumber(name);
}

// Different tags can give the same label: "archaic", "obsolete" and "dated" all become "eskimiş".
// A caller that collects labels has to expect repeats.
std::optional<QString> usage(QStringView tag) {
    static const importer::TextMap<QString> table = tableOf(kUsages);
    return find(table, tag);
}

// No source name is in both this table and the usage table, so a caller may try the two in either
// order and get the same label.
std::optional<QString> context(QStringView topic) {
    static const importer::TextMap<QString> table = tableOf(kContexts);
    return find(table, topic);
}

// Looks among the translated labels, not the English tags: "mecaz" is found, "figurative" is not.
bool isUsageLabel(QStringView turkish) {
    static const importer::TextSet labels = turkishOf(kUsages);
    return labels.contains(turkish.trimmed());
}

// Answers for the field labels as isUsageLabel does for usages: "tıp" is found, "medicine" is not.
bool isContextLabel(QStringView turkish) {
    static const importer::TextSet labels = turkishOf(kContexts);
    return labels.contains(turkish.trimmed());
}

// Codes and English names share one map, so "grc" and "Ancient Greek" both give "Yunanca". Related
// stages and varieties may fall under one name, as "pal" does under "Farsça".
std::optional<QString> language(QStringView codeOrName) {
    static const importer::TextMap<QString> table = tableOf(kLanguages);
    return find(table, codeOrName);
}

// Accepts more than language() can return: the names in kMoreLanguageNames are recognised here but
// are not the label of any code. "Eski Yunanca" is the only accepted name of two words.
bool isLanguageName(QStringView turkish) {
    static const importer::TextSet names = [] {
        importer::TextSet all = turkishOf(kLanguages);
        for (const char16_t* name : kMoreLanguageNames) {
            all.insert(QString::fromUtf16(name));
        }
        return all;
    }();
    return names.contains(turkish.trimmed());
}

}  // namespace kelamor::labels
