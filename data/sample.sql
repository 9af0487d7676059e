-- Kelamor's sample dictionary: a small Turkish word list with its senses, written for
-- this program. It fills the tables of schema.sql, which the dictionary writer makes first.
-- Empty cells are NULL in some rows and '' in others, since real files mix both.

-- ada (101)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ada', '101', '0', 'yı', NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('101', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Her yanı suyla çevrili kara parçası.', 'Yazın küçük bir adada çadır kurduk.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('101', '0', 2, 'isim', '', NULL, '', NULL, 'şehircilik', NULL, 'Şehir planında dört yanı sokaklarla sınırlanmış yapı ve arsa öbeği.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('101', '0', 3, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Çevresinden ayrı düşen, farklılığıyla göze çarpan yer.', 'Bu kütüphane, gürültülü çarşının ortasında bir sessizlik adası.');

-- ağaç (102)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ağaç', '102', '0', 'cı', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('102', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Gövdesi odunlaşmış, dallanan, uzun ömürlü bitki.', 'Bahçedeki ceviz ağacını dedem dikmiş.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('102', '0', 2, '', NULL, '', NULL, '', NULL, '', 'Bu bitkiden elde edilen tahta, kereste.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('102', '0', 3, 'sıfat', '', NULL, '', NULL, '', NULL, 'Tahtadan yapılmış.', 'Çorbayı ağaç kaşıkla içmeyi severdi.');

-- akıl (103)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('akıl', '103', '0', 'klı', 'Arapça', NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('akıl danışmak', '103', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('aklı başına gelmek', '103', '2', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('akıl hocası', '103', '3', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('103', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Düşünme, anlama ve doğruyu yanlıştan ayırma gücü.', 'Biraz aklını kullanırsan bu bilmeceyi çözersin.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('103', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Birine verilen öğüt, yol gösteren düşünce.', 'Bu işte senin aklına uydum, pişman değilim.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('103', '0', 3, 'isim', NULL, '', NULL, '', NULL, '', 'Bellek, hatır.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('103', '1', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir konuda başkasının görüşünü sormak.', 'Ev alacağı zaman hep babasına akıl danışır.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('103', '2', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Yanlışını anlayıp doğru davranmaya başlamak.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('103', '3', 1, 'isim', '', NULL, 'şaka yollu', NULL, '', NULL, 'Birine sürekli öğüt veren, yol gösteren kimse.', 'Mahallenin akıl hocası yine herkese ne yapacağını anlatıyordu.');

-- ama (104)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ama', '104', '0', '', 'Arapça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('104', '0', 1, 'bağlaç', '', NULL, '', NULL, '', NULL, 'İki düşünce arasında karşıtlık kurmak için kullanılır.', 'Çok yoruldum ama işi bitirmeden kalkmayacağım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('104', '0', 2, 'bağlaç', NULL, '', NULL, '', NULL, '', 'Bir sözü pekiştirmek için kullanılır.', 'Yemek güzel olmuş ama çok güzel.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('104', '0', 3, 'isim', '', NULL, '', NULL, '', NULL, 'Bir işte bulunan eksik, itiraz edilecek yön.', 'Her öneriye bir ama bulmadan edemiyor.');

-- âdet (105)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('âdet', '105', '0', 'ti', 'Arapça', NULL, '', '(ilk a uzun okunur)');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('105', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Bir toplumda kuşaktan kuşağa geçen davranış biçimi, gelenek.', 'Bayram sabahı büyüklerin elini öpmek eski bir âdettir.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('105', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Kişinin alışkanlık edindiği davranış.', '');

-- adet (106)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('adet', '106', '0', 'di', 'Arapça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('106', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Sayı, tane.', 'Kaç adet bilet ayırtalım?');

-- ağır (107): its senses start at 2, there is no sense 1
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ağır', '107', '0', NULL, NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('107', '0', 2, 'sıfat', '', NULL, '', NULL, '', NULL, 'Kaldırılması ya da taşınması güç olan.', 'Bu bavul tek başıma taşıyamayacağım kadar ağır.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('107', '0', 3, 'sıfat', NULL, '', NULL, '', NULL, '', 'Yavaş, acelesiz.', 'Ağır adımlarla merdiveni çıktı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('107', '0', 4, 'sıfat', '', NULL, 'mecaz', NULL, '', NULL, 'Anlaşılması ya da katlanılması güç olan.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('107', '0', 5, 'zarf', NULL, '', NULL, '', NULL, '', 'Yavaş bir biçimde.', 'Yokuşu ağır ağır tırmandık.');

-- ah (108)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ah', '108', '0', '', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('108', '0', 1, 'ünlem', '', NULL, '', NULL, '', NULL, 'Acı, üzüntü ya da özlem anlatır.', 'Ah, keşke o gün yanında olsaydım!');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('108', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Haksızlığa uğrayanın iç çekerek ettiği beddua.', NULL);

-- âlim (109)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('âlim', '109', '0', NULL, 'Arapça', NULL, 'çoğulu: ulema', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('109', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Çok şey bilen, bilgisiyle tanınan kimse, bilgin.', 'Kasabanın bütün dertlerine o yaşlı âlim çare bulurdu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('109', '0', 2, 'sıfat', '', NULL, '', NULL, '', NULL, 'Bilgili, bilen.', '');

-- baş (110)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('baş', '110', '0', 'şı', NULL, NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('baş ağrısı', '110', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('başa çıkmak', '110', '2', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('baştan savma', '110', '3', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'İnsanda ve hayvanlarda beyni, gözleri ve ağzı taşıyan vücut bölümü.', 'Güneşte fazla kalınca başım döndü.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Bir şeyin başladığı yer ya da an.', 'Seni yolun başında bekliyorum.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '0', 3, 'isim', '', NULL, '', NULL, '', NULL, 'Bir topluluğu yöneten kimse, önder.', 'Ekibin başına genç bir mühendis getirildi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '0', 4, 'sıfat', NULL, '', NULL, '', NULL, '', 'Önde gelen, en önemli.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '1', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Başta duyulan sızı.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '1', 2, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Sürekli sıkıntı veren kimse ya da iş.', 'Bu eski araba başımıza tam bir baş ağrısı oldu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '2', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Güç bir durumun, bir işin üstesinden gelmek.', 'Bu kadar işle tek başına başa çıkamazsın.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('110', '3', 1, 'sıfat', NULL, '', NULL, '', NULL, '', 'Özen gösterilmeden, üstünkörü yapılmış.', NULL);

-- banka (111)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('banka', '111', '0', NULL, 'İtalyanca', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('111', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Para yatırma, kredi verme gibi işleri yürüten kuruluş.', 'Maaşım her ay bankaya yatıyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('111', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bu kuruluşun bir şubesi ya da binası.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('111', '0', 3, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Bir şeyin ileride kullanılmak üzere toplanıp saklandığı yer.', 'Bu tohum bankasında yüzlerce buğday çeşidi saklanıyor.');

-- cam (112)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('cam', '112', '0', 'mı', 'Farsça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('112', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Kum ve soda gibi maddelerin eritilmesiyle elde edilen saydam, kırılgan madde.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('112', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Pencere.', 'Camı aç da içerisi biraz havalansın.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('112', '0', 3, 'sıfat', '', NULL, '', NULL, '', NULL, 'Camdan yapılmış.', 'Cam şişeleri ayrı kutuya at.');

-- ceviz (113)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ceviz', '113', '0', 'zi', 'Arapça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('113', '0', 1, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Sert kabuklu, yağlı içi olan meyveler veren, iri bir ağaç.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('113', '0', 2, NULL, '', NULL, '', NULL, '', NULL, 'Bu ağacın meyvesi.', 'Kahvaltıda bal ile ceviz yedik.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('113', '0', 3, '', NULL, '', NULL, '', NULL, '', 'Bu ağaçtan elde edilen koyu renkli, değerli tahta.', 'Salondaki ceviz dolap anneannemden kalma.');

-- çay (114): same spelling as 115, a different word
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('çay', '114', '0', 'yı', 'Çince', NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('çay ocağı', '114', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('114', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Yaprakları kurutulup demlenen, sıcak ve yağışlı yerlerde yetişen bir çalı.', 'Rize''nin yamaçları baştan başa çay bahçeleriyle kaplı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('114', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Bu bitkinin kurutulmuş yaprakları.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('114', '0', 3, 'isim', '', NULL, '', NULL, '', NULL, 'Bu yapraklarla demlenen sıcak içecek.', 'Misafirler gelmeden taze çay demledik.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('114', '0', 4, 'isim', NULL, '', NULL, '', NULL, '', 'Çay içilerek yapılan küçük toplantı.', 'Cumartesi komşulara çaya gideceğiz.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('114', '1', 1, 'isim', NULL, '', NULL, '', NULL, '', 'İş yerlerinde çay hazırlanıp dağıtılan küçük bölüm.', 'Fabrikanın çay ocağında semaver sabahın köründe kaynar.');

-- çay (115)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('çay', '115', '0', 'yı', NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('115', '0', 1, 'isim', NULL, '', NULL, '', 'coğrafya', '', 'Dereden büyük, ırmaktan küçük akarsu.', 'Çocuklar çayın kıyısında taş sektiriyordu.');

-- çiçek (116)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('çiçek', '116', '0', 'ği', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('116', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Bitkilerde üremeyi sağlayan, çoğu kez renkli ve kokulu bölüm.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('116', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Güzel görünüşü için yetiştirilen bitki.', 'Balkondaki çiçekleri her sabah suluyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('116', '0', 3, 'isim', '', NULL, '', NULL, 'tıp', NULL, 'Ateş ve deride kabarcıklarla seyreden bulaşıcı bir hastalık.', '');

-- dağ (117)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('dağ', '117', '0', 'ğı', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('dağ gibi', '117', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('117', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Çevresine göre çok yüksek olan yer şekli.', 'Dağın doruğuna gün doğarken vardık.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('117', '0', 2, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Yığın oluşturacak kadar çok miktar.', 'Masamda bir dağ evrak birikmiş.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('117', '1', 1, 'sıfat', '', NULL, '', NULL, '', NULL, 'Çok büyük, iri.', 'Dağ gibi adam bir fareden korktu.');

-- defter (118)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('defter', '118', '0', 'ri', 'Arapça', NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('defteri kapamak', '118', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('118', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Yazı yazmak için bir araya getirilip ciltlenmiş boş kâğıtlar.', 'Yeni ders yılı için üç defter aldım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('118', '0', 2, 'isim', NULL, '', NULL, '', 'ticaret', '', 'Alınan, satılan ve borçların yazıldığı kayıt.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('118', '1', 1, 'fiil', NULL, '', 'mecaz', '', NULL, '', 'Bir işi ya da bir konuyu kesin olarak bitirmek.', 'O meselenin defterini çoktan kapadım.');

-- el (119): same spelling as 120, a different word
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('el', '119', '0', 'li', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('el altından', '119', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('el vermek', '119', '2', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('el sıkışmak', '119', '3', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '0', 1, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Kolun bilekten sonra gelen, parmakları taşıyan bölümü.', 'Yemekten önce ellerini yıka.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Sahiplik, yönetim.', 'Dükkân babadan oğula el değiştirdi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '0', 3, 'isim', NULL, '', NULL, '', NULL, '', 'Oyunlarda her bir dağıtım ya da tur.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '1', 1, 'zarf', '', NULL, '', NULL, '', NULL, 'Gizlice, kimseye duyurmadan.', 'Biletleri el altından satıyorlarmış.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '2', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Bir işin yapılmasına yardım etmek.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '2', 2, 'fiil', '', NULL, '', NULL, '', NULL, 'Koşullar uygun düşmek.', 'Hava el verirse yarın denize gireriz.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('119', '3', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Selamlaşırken ya da bir anlaşmayı onaylarken el tutuşmak.', 'Pazarlık bitince el sıkıştılar.');

-- el (120)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('el', '120', '0', 'li', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('120', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Yabancı, başkası.', 'Elin adamı yardım etti de akrabalar arayıp sormadı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('120', '0', 2, 'isim', NULL, '', 'eskimiş', '', NULL, '', 'Ülke, yurt.', NULL);

-- Ege (121)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('Ege', '121', '0', NULL, NULL, NULL, '', 'özel ad');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('121', '0', 1, 'isim', NULL, '', NULL, '', 'coğrafya', '', 'Anadolu ile Yunanistan arasındaki deniz ve bu denizin kıyısındaki bölge.', 'Tatilde Ege kıyılarını köy köy gezdik.');

-- ev (122)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ev', '122', '0', 'vi', NULL, NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ev sahibi', '122', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ev kuşu', '122', '2', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('122', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'İnsanların içinde oturduğu yapı, konut.', 'Evimiz okula beş dakika uzaklıkta.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('122', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Aynı evde yaşayanlar, aile.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('122', '1', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Evini kiraya veren kimse.', 'Ev sahibi kirayı yine artırdı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('122', '1', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Konuk ağırlayan kimse.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('122', '1', 3, 'isim', NULL, '', NULL, '', 'spor', '', 'Maçı kendi sahasında oynayan takım.', 'Ev sahibi takım ilk yarıyı önde kapattı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('122', '2', 1, 'isim', '', NULL, 'şaka yollu', NULL, '', NULL, 'Evden dışarı çıkmayı pek sevmeyen kimse.', '');

-- eyvah (123)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('eyvah', '123', '0', NULL, 'Farsça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('123', '0', 1, 'ünlem', NULL, '', NULL, '', NULL, '', 'Bir kaybın ya da kötü bir durumun birden fark edildiğini anlatır.', 'Eyvah, ocağın altını açık unuttum!');

-- fatura (124)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('fatura', '124', '0', '', 'İtalyanca', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('124', '0', 1, 'isim', '', NULL, '', NULL, 'ticaret', NULL, 'Satılan malın ya da verilen hizmetin bedelini gösteren belge.', 'Buzdolabının faturasını saklamayı unutma.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('124', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Elektrik, su gibi hizmetlerin dönemlik ödeme belgesi.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('124', '0', 3, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Bir yanlışın sonradan ödenen bedeli.', 'Yanlış kararın faturası hepimize çıktı.');

-- fener (125)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('fener', '125', '0', 'ri', 'Rumca', NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('fener alayı', '125', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('125', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'İçine ışık kaynağı konulan, elde taşınabilen aydınlatma aracı.', 'Elektrik kesilince çekmeceden feneri çıkardık.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('125', '0', 2, 'isim', '', NULL, '', NULL, 'denizcilik', NULL, 'Gemilere yol göstermek için kıyıya ya da adaya yapılan ışıklı kule.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('125', '1', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Ellerde fenerlerle yapılan gece yürüyüşü.', '');

-- göz (126): entries run past 9, so numeric entry order differs from text order
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz', '126', '0', 'zü', NULL, NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz alıcı', '126', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz atmak', '126', '2', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz boyamak', '126', '3', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz dikmek', '126', '4', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz hapsi', '126', '5', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz kırpmak', '126', '6', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz kulak olmak', '126', '7', NULL, NULL, 'birine', NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göz yummak', '126', '8', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('gözden düşmek', '126', '9', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('gözden kaçmak', '126', '10', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('göze girmek', '126', '11', NULL, NULL, 'birinin', NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('gözü tok', '126', '12', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Görme organı.', 'Sabah uyandığında gözleri şişmişti.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Bakış.', 'Herkesin gözü sahnedeydi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '0', 3, 'isim', '', NULL, '', NULL, '', NULL, 'Dolap ya da çanta gibi şeylerde bölme, çekmece.', 'Havlular dolabın üst gözünde.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '0', 4, 'isim', NULL, '', NULL, '', 'balıkçılık', '', 'Ağ ya da örgüde iplerin arasında kalan boşluk.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '1', 1, 'sıfat', NULL, '', NULL, '', NULL, '', 'Parlaklığı ya da güzelliğiyle dikkati hemen çeken.', 'Gelinliği göz alıcıydı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '2', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir şeye kısaca, üstünkörü bakmak.', 'Toplantıdan önce raporlara şöyle bir göz attım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '3', 1, 'fiil', NULL, '', 'mecaz', '', NULL, '', 'Bir şeyi olduğundan iyi göstererek aldatmak.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '4', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Başkasına ait bir şeyi ele geçirmeyi istemek.', 'Komşunun tarlasına göz dikmiş.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '5', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Birinin her davranışının sürekli izlenmesi.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '6', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir gözü kapayıp açarak işaret vermek.', 'Arkadaşı ona gizlice göz kırptı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '6', 2, 'fiil', 'mecaz', '', NULL, '', NULL, '', 'Işık yanıp sönmek.', 'Uzaktaki kasabanın ışıkları göz kırpıyordu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '7', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Birini ya da bir şeyi korumak için gözetmek.', 'Ben dönene kadar kardeşine göz kulak ol.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '8', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir kusuru görmezden gelmek.', 'Öğretmen bu seferlik yanlışımıza göz yumdu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '8', 2, 'fiil', NULL, '', 'mecaz', '', NULL, '', 'Ölmek.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '9', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Eski değerini, sevgisini yitirmek.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '10', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Fark edilmemek.', 'Bu yazım yanlışı düzeltmenin gözünden kaçmış.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '11', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Birinin sevgisini, güvenini kazanmak.', 'Yeni gelen stajyer kısa sürede müdürün gözüne girdi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('126', '12', 1, 'sıfat', '', NULL, '', NULL, '', NULL, 'Başkasının malında gözü olmayan, elindekiyle yetinen.', '');

-- hala (127): hala and hâlâ (128) are different words
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('hala', '127', '0', NULL, 'Arapça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('127', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Babanın kız kardeşi.', 'Bayramda halamlara gittik.');

-- hâlâ (128)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('hâlâ', '128', '0', '', 'Arapça', NULL, NULL, '(iki a da uzun okunur)');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('128', '0', 1, 'zarf', '', NULL, '', NULL, '', NULL, 'Şimdiye dek olduğu gibi, daha.', 'Saat on bir oldu, o hâlâ uyuyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('128', '0', 2, 'zarf', NULL, '', NULL, '', NULL, '', 'Bunca şeye karşın, yine de.', 'Bu kadar anlattım, hâlâ anlamadın mı?');

-- hava (129)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('hava', '129', '0', NULL, 'Arapça', NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('hava atmak', '129', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('havadan sudan', '129', '2', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('129', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Dünyayı saran ve soluduğumuz gaz karışımı.', 'Dağ başında hava tertemiz.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('129', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bir yerdeki sıcaklık, nem ve rüzgâr durumu.', 'Yarın hava yağmurlu olacakmış.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('129', '0', 3, 'isim', NULL, '', NULL, '', 'müzik', '', 'Ezgi.', 'Kavalıyla eski bir türkü havası tutturdu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('129', '0', 4, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Bir ortamda duyulan genel ruh hâli.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('129', '1', 1, 'fiil', '', NULL, 'argo', NULL, '', NULL, 'Gösteriş yapmak, böbürlenmek.', 'Yeni arabasıyla bütün mahalleye hava atıyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('129', '2', 1, 'zarf', NULL, '', NULL, '', NULL, '', 'Önemsiz, sıradan konulardan.', 'Havadan sudan konuşup saati doldurduk.');

-- hey (130)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('hey', '130', '0', '', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('130', '0', 1, 'ünlem', '', NULL, '', NULL, '', NULL, 'Birine seslenmek, dikkatini çekmek için söylenir.', 'Hey, çantanı unuttun!');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('130', '0', 2, 'ünlem', 'halk ağzında', '', NULL, '', NULL, '', 'Geçmişe duyulan özlemi ya da hayıflanmayı anlatır.', NULL);

-- hikâye (131)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('hikâye', '131', '0', NULL, 'Arapça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('131', '0', 1, 'isim', NULL, '', NULL, '', 'edebiyat', '', 'Gerçek ya da düşsel olayları anlatan kısa düzyazı türü.', 'Bu kitapta on iki kısa hikâye var.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('131', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Olup biten bir olayın anlatılışı.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('131', '0', 3, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Uydurma, asılsız söz.', 'Bunların hepsi hikâye, sakın inanma.');

-- ılık (132)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ılık', '132', '0', 'ğı', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('132', '0', 1, 'sıfat', '', NULL, '', NULL, '', NULL, 'Ne sıcak ne soğuk, hafifçe sıcak.', 'Bebeği ılık suyla yıkadılar.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('132', '0', 2, 'sıfat', NULL, '', 'mecaz', '', NULL, '', 'Coşkusuz, heyecansız.', NULL);

-- Irak (133)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('Irak', '133', '0', NULL, NULL, NULL, '', 'özel ad');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('133', '0', 1, 'isim', NULL, '', NULL, '', 'coğrafya', '', 'Türkiye''nin güneydoğusunda bulunan, Dicle ve Fırat''ın suladığı ülke.', 'Dicle ile Fırat, Irak''ta birleşerek denize ulaşır.');

-- ırmak (134)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ırmak', '134', '0', 'ğı', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('134', '0', 1, 'isim', '', NULL, '', NULL, 'coğrafya', NULL, 'Denize ya da bir göle dökülen büyük akarsu.', 'Kızılırmak, baştan sona Türkiye''de akan en uzun ırmaktır.');

-- ışık (135)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ışık', '135', '0', 'ğı', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ışık yılı', '135', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('135', '0', 1, 'isim', NULL, '', NULL, '', 'fizik', '', 'Cisimleri görünür kılan enerji.', 'Işık, sesten çok daha hızlı yayılır.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('135', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Lamba, aydınlatma aracı.', 'Odadan çıkarken ışığı söndür.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('135', '0', 3, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Yol gösteren bilgi ya da kimse.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('135', '1', 1, 'isim', '', NULL, '', NULL, 'gökbilim', 'fizik', 'Işığın bir yılda aldığı yol; yıldızlar arası uzaklıkların birimi.', 'Bize en yakın yıldız dört ışık yılından daha uzakta.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('135', '1', 2, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Çok büyük uzaklık ya da fark.', NULL);

-- iğne (136)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('iğne', '136', '0', 'yi', NULL, NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('iğneyle kuyu kazmak', '136', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('136', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Bir ucu sivri, öbür ucunda iplik geçirilen deliği olan ince çelik dikiş aracı.', 'İğneye ipliği bir türlü geçiremedim.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('136', '0', 2, 'isim', NULL, '', NULL, '', 'tıp', '', 'Şırıngayla vücuda ilaç verilmesi.', 'Doktor ateşini düşürmek için iğne yaptı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('136', '0', 3, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Arı, akrep gibi hayvanların sokmaya yarayan organı.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('136', '0', 4, 'isim', NULL, '', 'mecaz', '', NULL, '', 'İnciten, kırıcı söz.', 'Her cümlesine bir iğne sıkıştırıyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('136', '1', 1, 'fiil', NULL, '', 'mecaz', '', NULL, '', 'Güç bir işi çok az imkânla, büyük sabırla yürütmek.', 'Bu tezi kaynaksız yazmak, iğneyle kuyu kazmak gibi.');

-- İstanbul (138)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('İstanbul', '138', '0', '', NULL, NULL, NULL, 'özel ad');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('138', '0', 1, 'isim', '', NULL, '', NULL, 'coğrafya', NULL, 'Boğaziçi''nin iki yakasına kurulmuş, Türkiye''nin en kalabalık şehri.', 'Her yaz İstanbul''a gidip anneannemi ziyaret ederiz.');

-- iş (139)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('iş', '139', '0', 'şi', NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('139', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Emek isteyen, yapılması gereken şey.', 'Bugün bitirmem gereken çok iş var.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('139', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Geçimi sağlamak için yapılan görev, meslek.', 'Kardeşim yeni bir işe girdi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('139', '0', 3, 'isim', NULL, '', NULL, '', 'fizik', '', 'Bir kuvvetin bir cismi yerinden oynatmasıyla ölçülen nicelik.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('139', '0', 4, 'isim', '', NULL, '', NULL, '', NULL, 'Mesele, sorun.', 'Bu onun bileceği iş.');

-- jandarma (140)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('jandarma', '140', '0', '', 'Fransızca', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('140', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Şehir dışındaki yerlerde güvenliği sağlayan askerî kolluk gücü.', 'Köydeki kavgaya jandarma müdahale etti.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('140', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Bu güce bağlı asker.', NULL);

-- jeton (141)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('jeton', '141', '0', 'nu', 'Fransızca', NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('jetonu geç düşmek', '141', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('141', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Para yerine kullanılan, metal ya da plastikten küçük pul.', 'Vapura binmek için jeton aldık.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('141', '1', 1, 'fiil', '', NULL, 'argo', 'şaka yollu', '', NULL, 'Bir şeyi herkesten sonra anlamak.', 'Şakayı herkes anladı, onun jetonu ancak akşam düştü.');

-- kalem (142)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kalem', '142', '0', 'mi', 'Arapça', NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kalem efendisi', '142', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kaleme almak', '142', '2', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('142', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Yazı yazmaya, çizmeye yarayan araç.', 'Sınava yedek kalem getirmeyi unutma.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('142', '0', 2, 'isim', NULL, '', NULL, '', 'ticaret', '', 'Bir listede ya da hesapta her bir madde.', 'Faturada üç kalem eksik çıktı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('142', '0', 3, 'isim', '', NULL, 'eskimiş', NULL, '', NULL, 'Devlet dairelerinde yazı işlerinin görüldüğü bölüm.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('142', '0', 4, 'isim', NULL, '', NULL, '', 'taşçılık', '', 'Taş ya da maden oymakta kullanılan uçlu çelik araç.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('142', '1', 1, 'isim', NULL, '', 'eskimiş', 'resmî', NULL, '', 'Devlet dairesinde yazı işi gören memur.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('142', '2', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir konuyu yazıya dökmek.', 'Yaşadıklarını sonunda kaleme almaya karar verdi.');

-- kar (143): kar and kâr (144) are different words
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kar', '143', '0', 'rı', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kar tanesi', '143', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('143', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Havadaki su buharının donup beyaz taneler hâlinde yağması; bu taneler.', 'Bu kış kar dizlerimize kadar çıktı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('143', '1', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Kar yağarken düşen, altı köşeli küçük buz kristali.', '');

-- kâr (144)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kâr', '144', '0', 'rı', 'Farsça', NULL, NULL, '(k ince okunur)');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kâr payı', '144', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('144', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Bir işten ya da alım satımdan harcanandan fazla elde edilen para.', 'Bu yıl dükkân iyi kâr etti.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('144', '0', 2, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Yarar, fayda.', 'Bu tartışmadan kimseye kâr yok.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('144', '1', 1, 'isim', NULL, '', NULL, '', 'ekonomi', '', 'Bir ortaklığın kazancından ortaklara düşen pay.', NULL);

-- kâğıt (145)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kâğıt', '145', '0', 'dı', 'Farsça', NULL, '', '(k ince okunur)');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('145', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Bitki liflerinden yapılan, yazı yazmaya ya da paketlemeye yarayan ince yaprak.', 'Adresini bir kâğıda yazıp bana verdi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('145', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Resmî belge.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('145', '0', 3, 'isim', NULL, '', NULL, '', NULL, '', 'Oyun kâğıdı.', 'Akşamları kahvede kâğıt oynarlar.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('145', '0', 4, 'sıfat', '', NULL, '', NULL, '', NULL, 'Kâğıttan yapılmış.', '');

-- kemer (146)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kemer', '146', '0', 'ri', 'Farsça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('146', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Bele takılan kayış ya da kumaş bağ.', 'Pantolon bol gelince kemer taktım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('146', '0', 2, 'isim', NULL, '', NULL, '', 'mimarlık', '', 'İki ayak arasındaki açıklığı örten, yay biçiminde yapı öğesi.', 'Su kemerinin taşları yüzyıllardır yerinde duruyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('146', '0', 3, 'isim', '', NULL, '', NULL, '', NULL, 'Taşıtlarda yolcuyu koltuğa bağlayan güvenlik kayışı.', '');

-- kilise (147)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kilise', '147', '0', NULL, 'Rumca', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('147', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Hristiyanların ibadet ettikleri yapı.', 'Tepedeki eski kilise bugün müze olarak kullanılıyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('147', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Hristiyanlıkta bir mezhebin örgütlü topluluğu.', '');

-- kitap (148)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kitap', '148', '0', 'bı', 'Arapça', NULL, 'çoğulu: kütüp (eskimiş)', '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kitap kurdu', '148', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kitabına uydurmak', '148', '2', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('148', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Basılı ya da yazılı sayfaların bir araya getirilip ciltlenmesiyle oluşan eser.', 'Yatmadan önce biraz kitap okumayı severim.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('148', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Kutsal sayılan metin.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('148', '1', 1, 'isim', NULL, '', 'şaka yollu', '', NULL, '', 'Çok kitap okuyan kimse.', 'Kızım tam bir kitap kurdu, elinden kitap düşmüyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('148', '2', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir işi kurallara uygun görünecek biçimde yapmak.', '');

-- kök (149)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kök', '149', '0', 'kü', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('kök salmak', '149', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('149', '0', 1, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Bitkinin toprak altında kalan, su ve besin emen bölümü.', 'Çınarın kökleri kaldırımı kaldırmış.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('149', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bir şeyin temeli, çıkış noktası.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('149', '0', 3, 'isim', NULL, '', NULL, '', 'dilbilgisi', '', 'Bir kelimenin ekleri atılınca kalan, anlamlı en küçük bölümü.', '''Gözlükçü'' kelimesinin kökü ''göz''dür.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('149', '0', 4, 'isim', '', NULL, '', NULL, 'matematik', NULL, 'Bir denklemi sağlayan değer.', 'Bu denklemin iki gerçek kökü var.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('149', '1', 1, 'fiil', '', NULL, 'mecaz', NULL, '', NULL, 'Bir yere yerleşip oraya bağlanmak.', 'Dedem bu kasabaya gelip kök salmış.');

-- liman (150)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('liman', '150', '0', 'nı', 'Rumca', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('150', '0', 1, 'isim', '', NULL, '', NULL, 'denizcilik', NULL, 'Gemilerin barındığı, yük alıp boşalttığı korunaklı kıyı.', 'Vapur ağır ağır limana yanaştı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('150', '0', 2, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Sığınılacak, huzur bulunacak yer.', NULL);

-- mahkûm (151)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('mahkûm', '151', '0', NULL, 'Arapça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('151', '0', 1, 'sıfat', NULL, '', NULL, '', 'hukuk', '', 'Mahkemece cezalandırılmış.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('151', '0', 2, 'isim', '', NULL, '', NULL, 'hukuk', NULL, 'Hapis cezasını çeken kimse.', 'Mahkûmlar öğleden sonra avluya çıkarıldı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('151', '0', 3, 'sıfat', NULL, '', 'mecaz', '', NULL, '', 'Bir şeye katlanmak zorunda kalan.', 'Bu kasabada ömür boyu yaşamaya mahkûm değiliz.');

-- millî (152)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('millî', '152', '0', '', 'Arapça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('152', '0', 1, 'sıfat', '', NULL, '', NULL, '', NULL, 'Bir ulusa ait, ulusla ilgili.', 'Millî bayramlarda okulumuz bayraklarla süslenir.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('152', '0', 2, 'sıfat', NULL, '', NULL, '', 'spor', '', 'Ulusal takımda oynayan.', NULL);

-- nane (154)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('nane', '154', '0', '', 'Arapça', NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('nane yemek', '154', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('154', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Güzel kokulu yaprakları yemeklerde kullanılan bir bitki.', 'Çorbaya kuru nane serpti.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('154', '1', 1, 'fiil', NULL, '', 'argo', 'şaka yollu', NULL, '', 'Saçma ya da uygunsuz bir iş yapmak.', 'Sen yine ne nane yedin?');

-- nota (155)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('nota', '155', '0', NULL, 'İtalyanca', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('155', '0', 1, 'isim', NULL, '', NULL, '', 'müzik', '', 'Seslerin yüksekliğini ve süresini gösteren işaret.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('155', '0', 2, 'isim', '', NULL, 'resmî', NULL, 'diplomasi', NULL, 'Bir devletin başka bir devlete yazılı bildirimi.', 'Dışişleri, komşu ülkenin büyükelçisine sert bir nota verdi.');

-- okul (156)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('okul', '156', '0', 'lu', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('156', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Öğretim yapılan kurum ve bu kurumun binası.', 'Zil çalınca okulun bahçesi bir anda boşaldı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('156', '0', 2, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Bir düşünce ya da sanat akımı ve onun izleyicileri.', NULL);

-- okumak (157)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('okumak', '157', '0', NULL, NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('157', '0', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Yazılı bir metni sesli ya da sessiz olarak izleyip anlamak.', 'Gazeteyi her sabah baştan sona okur.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('157', '0', 2, 'fiil', '', NULL, '', NULL, '', NULL, 'Öğrenim görmek.', 'Ablam üniversitede tıp okuyor.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('157', '0', 3, 'fiil', NULL, '', 'halk ağzında', '', NULL, '', 'Şarkı, türkü söylemek.', 'Düğünde dayım bir türkü okudu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('157', '0', 4, 'fiil', '', NULL, 'mecaz', NULL, '', NULL, 'Bir şeyi belirtilerinden anlamak.', '');

-- ödev (158)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ödev', '158', '0', 'vi', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('158', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Öğrenciye evde yapması için verilen çalışma.', 'Ödevimi bitirmeden dışarı çıkmam yasak.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('158', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Yerine getirilmesi gereken görev, sorumluluk.', NULL);

-- öğretmen (159)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('öğretmen', '159', '0', 'ni', NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('159', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Mesleği ders vermek olan kimse.', 'Öğretmenimiz her hafta bize bir şiir ezberletir.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('159', '0', 2, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Birine bir şey öğreten, yol gösteren kimse ya da şey.', 'Hayat insanın en sert öğretmenidir.');

-- para (160)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('para', '160', '0', '', 'Farsça', NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('para babası', '160', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('160', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Alışverişte değer ölçüsü olarak kullanılan madenî ya da kâğıt araç.', 'Cebimde hiç para kalmadı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('160', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Servet, varlık.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('160', '0', 3, 'isim', '', NULL, 'eskimiş', NULL, '', NULL, 'Kuruşun kırkta biri değerinde eski bir sikke.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('160', '1', 1, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Çok zengin kimse.', 'Mahallenin para babası yeni bir apartman diktirmiş.');

-- portakal (161)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('portakal', '161', '0', 'lı', 'İtalyanca', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('161', '0', 1, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Turunçgillerden, sulu meyveler veren, yaprağını dökmeyen bir ağaç.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('161', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bu ağacın turuncu kabuklu meyvesi.', 'Kahvaltıda taze sıkılmış portakal suyu içtik.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('161', '0', 3, 'sıfat', NULL, '', NULL, '', NULL, '', 'Turuncu renkte olan.', NULL);

-- rüzgâr (163)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('rüzgâr', '163', '0', 'rı', 'Farsça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('163', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Yer değiştiren hava akımı, yel.', 'Rüzgâr şemsiyemi ters çevirdi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('163', '0', 2, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Bir dönemde baskın olan etki, eğilim.', 'Seçimler yaklaşınca şehirde değişim rüzgârı esmeye başladı.');

-- saat (164)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('saat', '164', '0', 'ti', 'Arapça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('164', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Günün yirmi dörtte biri olan zaman birimi.', 'Ankara''ya otobüsle beş saatte vardık.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('164', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Zamanı gösteren araç.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('164', '0', 3, 'isim', '', NULL, '', NULL, '', NULL, 'Belli bir an, vakit.', 'Toplantının saati değişmiş.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('164', '0', 4, '', NULL, '', NULL, '', NULL, '', 'Su, elektrik gibi şeylerin ne kadar kullanıldığını ölçen araç.', 'Görevli su saatini okumaya geldi.');

-- su (165)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('su', '165', '0', 'yu', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('su gibi', '165', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('su katılmamış', '165', '2', NULL, NULL, NULL, NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('suyu çıkmak', '165', '3', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('165', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Renksiz, kokusuz, canlıların yaşaması için gerekli sıvı.', 'Günde iki litre su içmeye çalışıyorum.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('165', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bir meyvenin ya da sebzenin sıkılınca çıkan sıvısı.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('165', '0', 3, 'isim', NULL, '', NULL, '', NULL, '', 'Akarsu, dere.', 'Köyün önünden geniş bir su akar.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('165', '1', 1, 'zarf', '', NULL, '', NULL, '', NULL, 'Takılmadan, kolayca ve akıcı biçimde.', 'Şiiri ezberden su gibi okudu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('165', '2', 1, 'sıfat', NULL, '', 'mecaz', '', NULL, '', 'Tam anlamıyla, katıksız.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('165', '3', 1, 'fiil', '', NULL, 'mecaz', NULL, '', NULL, 'Bir şey aşırı kullanılıp tadını, değerini yitirmek.', 'Bu şakanın artık suyu çıktı.');

-- sükûn (166)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('sükûn', '166', '0', '', 'Arapça', NULL, NULL, '(u uzun okunur)');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('166', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Sessizlik, durgunluk.', 'Fırtınadan sonra denize derin bir sükûn çöktü.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('166', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Gönül rahatlığı, dinginlik.', NULL);

-- şair (167)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('şair', '167', '0', 'ri', 'Arapça', NULL, 'çoğulu: şuara', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('167', '0', 1, 'isim', NULL, '', NULL, '', 'edebiyat', '', 'Şiir yazan kimse.', 'Şair bu dizeleri sürgünde yazmış.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('167', '0', 2, 'sıfat', '', NULL, 'mecaz', NULL, '', NULL, 'Duygulu, hayal gücü güçlü.', '');

-- şeker (168)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('şeker', '168', '0', 'ri', 'Farsça', NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('Şeker Bayramı', '168', '1', NULL, NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('168', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Şeker pancarından ya da kamışından elde edilen tatlı, beyaz madde.', 'Çayıma iki şeker atarım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('168', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Şekerleme.', 'Bayramda kapıya gelen çocuklara şeker dağıttık.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('168', '0', 3, 'isim', '', NULL, 'halk ağzında', NULL, 'tıp', NULL, 'Şeker hastalığı.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('168', '0', 4, 'sıfat', 'mecaz', 'halk ağzında', NULL, '', NULL, '', 'Çok sevimli, tatlı.', 'Ne şeker bir bebek!');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('168', '1', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Ramazan ayının bitiminde kutlanan üç günlük bayram.', 'Şeker Bayramı''nda bütün aile dedemin evinde toplandı.');

-- şemsiye (169)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('şemsiye', '169', '0', NULL, 'Arapça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('169', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Yağmurdan ya da güneşten korunmak için kullanılan, açılıp kapanabilen araç.', 'Yağmur başlayınca şemsiyemi açtım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('169', '0', 2, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Birçok şeyi bir arada tutan, koruyan yapı.', '');

-- tarak (501)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('tarak', '501', '0', 'ğı', 'Farsça', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('501', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Saçı açmak ve düzeltmek için kullanılan, bir sıra dişi olan araç.', 'Sabah aceleyle çıkınca tarağımı evde unuttum.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('501', '0', 2, 'isim', '', NULL, '', NULL, 'dokumacılık', NULL, 'Yün ya da pamuk liflerini ayırıp temizleyen dişli alet.', 'Köylü kadınlar yünü tarakla kabartıyordu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('501', '0', 3, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Yelpaze biçiminde kabukları olan, denizde yaşayan bir yumuşakça.', NULL);

-- tiyatro (170)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('tiyatro', '170', '0', '', 'İtalyanca', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('170', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Bir olayın oyuncular tarafından sahnede canlandırılması sanatı.', 'Lisede tiyatro kulübüne yazıldım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('170', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Oyunların sergilendiği yapı.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('170', '0', 3, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Gerçeği örtmek için sergilenen yapmacık davranış.', 'Bu gözyaşları da tiyatro, inanma.');

-- tutmak (171): more than nine senses, so numeric sense order differs from text order
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('tutmak', '171', '0', NULL, NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('tuttuğunu koparmak', '171', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Bir şeyi eliyle kavrayıp bırakmamak.', 'Karşıdan karşıya geçerken çocuğun elini sıkıca tuttu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 2, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir yeri kiralamak ya da birini bir iş için ücretle almak.', 'Yaz için deniz kenarında bir ev tuttuk.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 3, 'fiil', NULL, '', NULL, '', NULL, '', 'Kaçan birini yakalamak.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 4, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir miktara ulaşmak, etmek.', 'Alışveriş iki yüz lira tuttu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 5, 'fiil', NULL, '', NULL, '', NULL, '', 'Doğru çıkmak, gerçekleşmek.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 6, 'fiil', '', NULL, '', NULL, '', NULL, 'Bir kimseyi ya da tarafı desteklemek.', 'Sen hangi takımı tutuyorsun?');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 7, 'fiil', NULL, '', NULL, '', NULL, '', 'Bir yeri kaplamak.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 8, 'fiil', '', NULL, '', NULL, '', NULL, 'Beğenilmek, rağbet görmek.', 'Yeni şarkısı gençler arasında çok tuttu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 9, 'fiil', 'mecaz', '', NULL, '', NULL, '', 'Bir hastalık ya da duygu birden başlamak.', 'Gece yarısı yine öksürüğü tuttu.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 10, 'fiil', '', NULL, '', NULL, '', NULL, 'Oruç gibi bir yükümlülüğü yerine getirmek.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 11, 'fiil', NULL, '', NULL, '', NULL, '', 'Verilen sözü yerine getirmek.', 'Verdiği sözü her zaman tutar.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '0', 12, 'fiil', '', NULL, '', NULL, 'denizcilik', NULL, 'Bir teknenin bir yöne dönmesi ya da bir kıyıya varması.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('171', '1', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Giriştiği her işte istediğini elde etmek.', 'Ne iş verseniz tuttuğunu koparır.');

-- Türkçe (172)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('Türkçe', '172', '0', '', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('172', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Türkiye''de ve çevresinde konuşulan, Türk dillerinin en yaygını olan dil.', 'Türkçede ünlü uyumu önemli bir kuraldır.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('172', '0', 2, 'zarf', NULL, '', NULL, '', NULL, '', 'Türk diliyle.', NULL);

-- uçak (173)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('uçak', '173', '0', 'ğı', NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('173', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Motor gücüyle havada uçan, yolcu ya da yük taşıyan taşıt.', 'Uçağımız sis yüzünden bir saat geç kalktı.');

-- üzüm (175)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('üzüm', '175', '0', 'mü', NULL, NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('üzümünü ye bağını sorma', '175', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('175', '0', 1, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Asmanın salkım hâlindeki sulu, tatlı meyvesi.', 'Bağda üzüm toplama zamanı geldi.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('175', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bu meyvenin kurutulmuşu.', '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('175', '1', 1, NULL, '', NULL, '', NULL, '', NULL, 'Bir şeyin yararını gör, nereden geldiğini kurcalama anlamında söylenir.', 'Nereden bulduğumu boş ver, üzümünü ye bağını sorma.');

-- ütü (176)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ütü', '176', '0', 'yü', NULL, NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('176', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Giysilerin kırışığını gidermek için ısıtılarak kullanılan araç.', 'Ütüyü prizde unutmuşum.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('176', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Bu araçla giysiye verilen düzgünlük.', NULL);

-- vapur (177)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('vapur', '177', '0', 'ru', 'İtalyanca', NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('177', '0', 1, 'isim', NULL, '', NULL, '', 'denizcilik', '', 'Buhar ya da motor gücüyle yolcu ve yük taşıyan gemi.', 'Kadıköy''e vapurla geçtik.');

-- ve (178)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('ve', '178', '0', '', 'Arapça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('178', '0', 1, 'bağlaç', '', NULL, '', NULL, '', NULL, 'Kelimeleri ya da cümleleri birbirine bağlar.', 'Manavdan elma ve armut aldım.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('178', '0', 2, 'bağlaç', NULL, '', NULL, '', NULL, '', 'Bir olayın ardından gelen olayı bağlar.', NULL);

-- yağmur (179)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('yağmur', '179', '0', 'ru', NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('179', '0', 1, 'isim', NULL, '', NULL, '', NULL, '', 'Bulutlardan damlalar hâlinde düşen su.', 'Yağmurdan sonra toprak güzel kokar.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('179', '0', 2, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Bir şeyin çokça ve art arda gelmesi.', 'Basın toplantısında bakanı soru yağmuruna tuttular.');

-- yüz (180): same spelling as 181, a different word
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('yüz', '180', '0', 'zü', NULL, NULL, NULL, '');
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('yüz vermek', '180', '1', NULL, NULL, 'birine', NULL, NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('yüz çevirmek', '180', '2', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('180', '0', 1, 'isim', '', NULL, '', NULL, 'biyoloji', NULL, 'Başın alından çeneye kadar olan ön bölümü.', 'Yüzünü soğuk suyla yıkadı.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('180', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Bir şeyin dışa bakan, görünen yanı.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('180', '0', 3, NULL, '', NULL, '', NULL, '', NULL, 'Kumaşın dışa gelen tarafı.', 'Kumaşın yüzü içe gelecek biçimde katla.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('180', '0', 4, 'isim', NULL, '', 'mecaz', '', NULL, '', 'Utanmadan bir şey yapabilme cesareti.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('180', '1', 1, 'fiil', NULL, '', NULL, '', NULL, '', 'Birine gereğinden çok hoşgörü göstermek.', 'Çocuğa bu kadar yüz verme, şımarır.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('180', '2', 1, 'fiil', '', NULL, '', NULL, '', NULL, 'Birinden ilgisini kesmek, onu bırakmak.', '');

-- yüz (181)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('yüz', '181', '0', NULL, NULL, NULL, '', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('181', '0', 1, 'sıfat', 'isim', '', NULL, '', NULL, '', 'Doksan dokuzdan sonra gelen sayı.', 'Kütüphanede yüz kişilik bir okuma salonu var.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('181', '0', 2, 'isim', '', NULL, '', NULL, 'matematik', NULL, 'Bu sayıyı gösteren rakam, 100.', '');

-- zaman (182)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('zaman', '182', '0', 'nı', 'Arapça', NULL, NULL, '');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('182', '0', 1, 'isim', '', NULL, '', NULL, '', NULL, 'Olayların art arda dizildiği süre.', 'Zaman su gibi akıp geçti.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('182', '0', 2, 'isim', NULL, '', NULL, '', NULL, '', 'Belli bir an, vakit.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('182', '0', 3, 'isim', '', NULL, '', NULL, 'dilbilgisi', NULL, 'Fiilde eylemin ne zaman yapıldığını gösteren kategori.', 'Bu cümle geçmiş zamanda kurulmuş.');

-- zeytin (183)
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('zeytin', '183', '0', 'ni', 'Arapça', NULL, '', NULL);
INSERT INTO WORDMULT (HEAD_MULT, WORD_ID, MULT_NO, SUFFIX, LANGUAGE1, PRE_MULT, PLURAL, SPECIAL) VALUES ('zeytin dalı', '183', '1', '', NULL, NULL, NULL, NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('183', '0', 1, 'isim', NULL, '', NULL, '', 'biyoloji', '', 'Akdeniz ikliminde yetişen, yağlı meyveler veren uzun ömürlü ağaç.', NULL);
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('183', '0', 2, 'isim', '', NULL, '', NULL, '', NULL, 'Bu ağacın meyvesi.', 'Kahvaltıda siyah zeytin ile beyaz peynir yedik.');
INSERT INTO SENSES (WORD_ID, MULT_NO, SENSE_NO, WORD_TYPE1, WORD_TYPE2, WORD_TYPE3, USAGE_TYPE1, USAGE_TYPE2, CONTEXT1, CONTEXT2, MEANING, "CÜMLE") VALUES ('183', '1', 1, 'isim', '', NULL, 'mecaz', NULL, '', NULL, 'Barış isteğinin simgesi.', 'İki ülke sonunda birbirine zeytin dalı uzattı.');
