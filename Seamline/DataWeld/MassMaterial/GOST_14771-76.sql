-- MassMaterial/ГОСТ 14771-76.db: mass per metre of deposited metal by joint type and part
-- thickness. One table per joint type (per type and welding method, "С8_УП", where the
-- methods' sizes differ), rows in thickness order: sPart, the part thickness in mm; mPmPart,
-- the mass per metre in kg.
-- No normative tabulation was at hand, so every table here is computed by
-- scripts/gost-joints-sql.py from the sizes of the shipped joint types (ГОСТ 14771-76.db):
-- the section F = b*s plus, for each bevel, (d^2*tan(beta))/2 of its depth d (s - c, or
-- (s - c)/2 for two bevels of one part), plus 0.73*e*g per reinforced face (the root side
-- e1, g1 where given), with the sizes of the thickness step holding s (its upper limit
-- included), times 7.85 g/cm3 (0.00785 kg per metre per mm2), to 4 decimals; at the plate
-- thicknesses 0.5, 0.8, 1, 1.5, 2, 3, 4, 5, ... that a step holds; a
-- section of nothing (no gap and no reinforcement, as without filler metal) gives no row.
-- No table: the tee joints (their reinforcement g is not confirmed, and their mass follows the
-- leg), the square corner joints, the joints on a removable backing without their root-side
-- sizes, and the types without e and g.

-- С2_ИНп: computed from the sizes of С2, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С2_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С2_ИНп" (sPart, mPmPart) VALUES
  (0.8, 0.0401),
  (1, 0.0401),
  (1.5, 0.0401),
  (2, 0.0401),
  (3, 0.0688),
  (4, 0.0688),
  (5, 0.1031),
  (6, 0.1031);

-- С2_ИП: computed from the sizes of С2, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С2_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С2_ИП" (sPart, mPmPart) VALUES
  (0.8, 0.0401),
  (1, 0.0401),
  (1.5, 0.0401),
  (2, 0.0401),
  (3, 0.0688),
  (4, 0.0688),
  (5, 0.1031),
  (6, 0.1031);

-- С2_УП: computed from the sizes of С2, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С2_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С2_УП" (sPart, mPmPart) VALUES
  (0.8, 0.0401),
  (1, 0.0401),
  (1.5, 0.0401),
  (2, 0.0401),
  (3, 0.0688),
  (4, 0.0688),
  (5, 0.1031),
  (6, 0.1031);

-- С4_ИНп: computed from the sizes of С4, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С4_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С4_ИНп" (sPart, mPmPart) VALUES
  (0.8, 0.0201),
  (1, 0.0201),
  (1.5, 0.0344),
  (2, 0.0344),
  (3, 0.0802),
  (4, 0.0802),
  (5, 0.0802),
  (6, 0.0802);

-- С4_ИП: computed from the sizes of С4, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С4_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С4_ИП" (sPart, mPmPart) VALUES
  (0.8, 0.0201),
  (1, 0.0201),
  (1.5, 0.0458),
  (2, 0.0458),
  (3, 0.1203),
  (4, 0.1203),
  (5, 0.1203),
  (6, 0.1203);

-- С4_УП: computed from the sizes of С4, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С4_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С4_УП" (sPart, mPmPart) VALUES
  (0.8, 0.0688),
  (1, 0.0688),
  (1.5, 0.0745),
  (2, 0.0745),
  (3, 0.1031),
  (4, 0.1031),
  (5, 0.2074),
  (6, 0.2231),
  (8, 0.3147);

-- С5_ИНп: computed from the sizes of С5, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С5_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С5_ИНп" (sPart, mPmPart) VALUES
  (0.8, 0.0201),
  (1, 0.0201),
  (1.5, 0.0201),
  (2, 0.0229),
  (3, 0.0688),
  (4, 0.0688),
  (5, 0.0688),
  (6, 0.0688);

-- С5_ИП: computed from the sizes of С5, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С5_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С5_ИП" (sPart, mPmPart) VALUES
  (0.8, 0.0201),
  (1, 0.0201),
  (1.5, 0.0458),
  (2, 0.0458),
  (3, 0.1031),
  (4, 0.1031),
  (5, 0.1031),
  (6, 0.1031);

-- С5_УП: computed from the sizes of С5, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С5_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С5_УП" (sPart, mPmPart) VALUES
  (0.8, 0.0344),
  (1, 0.0344),
  (1.5, 0.0401),
  (2, 0.0401),
  (3, 0.0688),
  (4, 0.0688),
  (5, 0.1559),
  (6, 0.1716),
  (8, 0.2631);

-- С7_ИНп: computed from the sizes of С7, method ИНп in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С7_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С7_ИНп" (sPart, mPmPart) VALUES
  (3, 0.1031),
  (4, 0.1031),
  (5, 0.1146),
  (6, 0.1146);

-- С7_ИП: computed from the sizes of С7, method ИП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С7_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С7_ИП" (sPart, mPmPart) VALUES
  (3, 0.1031),
  (4, 0.1031),
  (5, 0.1146),
  (6, 0.1146);

-- С7_УП: computed from the sizes of С7, method УП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С7_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С7_УП" (sPart, mPmPart) VALUES
  (3, 0.1375),
  (4, 0.1375),
  (5, 0.2063),
  (6, 0.2063),
  (8, 0.3234),
  (10, 0.3928),
  (12, 0.5093);

-- С8_ИНп: computed from the sizes of С8, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С8_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С8_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0766),
  (4, 0.1136),
  (5, 0.1599),
  (6, 0.2213),
  (8, 0.3837),
  (10, 0.572);

-- С8_ИП: computed from the sizes of С8, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С8_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С8_ИП" (sPart, mPmPart) VALUES
  (3, 0.0766),
  (4, 0.1136),
  (5, 0.1599),
  (6, 0.2213),
  (8, 0.3837),
  (10, 0.572);

-- С8_УП: computed from the sizes of С8, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С8_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С8_УП" (sPart, mPmPart) VALUES
  (3, 0.0711),
  (4, 0.0954),
  (5, 0.1378),
  (6, 0.1753),
  (8, 0.3044),
  (10, 0.4255),
  (12, 0.724),
  (14, 0.9004),
  (16, 1.1489),
  (18, 1.3779),
  (20, 1.6791),
  (22, 1.9608),
  (25, 2.4786),
  (28, 3.0557),
  (30, 3.4428),
  (32, 3.902),
  (36, 4.8538),
  (40, 5.8651),
  (45, 7.3233),
  (50, 8.9462),
  (55, 10.7337),
  (60, 12.6401);

-- С9_ИНп: computed from the sizes of С9, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С9_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С9_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0996),
  (4, 0.1365),
  (5, 0.1829),
  (6, 0.2557),
  (8, 0.4181),
  (10, 0.6064);

-- С9_ИП: computed from the sizes of С9, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С9_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С9_ИП" (sPart, mPmPart) VALUES
  (3, 0.0996),
  (4, 0.1365),
  (5, 0.1829),
  (6, 0.2557),
  (8, 0.4181),
  (10, 0.6064);

-- С9_УП: computed from the sizes of С9, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С9_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С9_УП" (sPart, mPmPart) VALUES
  (3, 0.1055),
  (4, 0.1298),
  (5, 0.1836),
  (6, 0.2211),
  (8, 0.3503),
  (10, 0.4713),
  (12, 0.7011),
  (14, 0.8774),
  (16, 1.2405),
  (18, 1.4696),
  (20, 1.7937),
  (22, 2.0754),
  (25, 2.5932),
  (28, 3.1703),
  (30, 3.5574),
  (32, 4.0166),
  (36, 4.9684),
  (40, 5.9797),
  (45, 7.4379),
  (50, 9.0608),
  (55, 10.8484),
  (60, 12.7547);

-- С10_ИНп: computed from the sizes of С10, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С10_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С10_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0766),
  (4, 0.1136),
  (5, 0.1599),
  (6, 0.2328),
  (8, 0.3837),
  (10, 0.572);

-- С10_ИП: computed from the sizes of С10, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С10_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С10_ИП" (sPart, mPmPart) VALUES
  (3, 0.0766),
  (4, 0.1136),
  (5, 0.1599),
  (6, 0.2328),
  (8, 0.3837),
  (10, 0.572);

-- С10_УП: computed from the sizes of С10, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С10_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С10_УП" (sPart, mPmPart) VALUES
  (3, 0.0711),
  (4, 0.0954),
  (5, 0.1493),
  (6, 0.1867),
  (8, 0.3159),
  (10, 0.437),
  (12, 0.747),
  (14, 0.9233),
  (16, 1.1718),
  (18, 1.4008),
  (20, 1.7249),
  (22, 2.0066),
  (25, 2.5244),
  (28, 3.1015),
  (30, 3.4886),
  (32, 3.9479),
  (36, 4.8997),
  (40, 5.911),
  (45, 7.5124),
  (50, 9.1468),
  (55, 10.9458),
  (60, 12.8521);

-- С12_ИНп: computed from the sizes of С12, method ИНп in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С12_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С12_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0938),
  (4, 0.1251),
  (5, 0.2),
  (6, 0.2557),
  (8, 0.4181),
  (10, 0.6178);

-- С12_ИП: computed from the sizes of С12, method ИП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С12_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С12_ИП" (sPart, mPmPart) VALUES
  (3, 0.0938),
  (4, 0.1251),
  (5, 0.2),
  (6, 0.2557),
  (8, 0.4181),
  (10, 0.6178);

-- С12_УП: computed from the sizes of С12, method УП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С12_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С12_УП" (sPart, mPmPart) VALUES
  (3, 0.1628),
  (4, 0.1871),
  (5, 0.2295),
  (6, 0.267),
  (8, 0.3961),
  (10, 0.5172),
  (12, 0.8157),
  (14, 0.992),
  (16, 1.2405),
  (18, 1.4696),
  (20, 1.7937),
  (22, 2.0754),
  (25, 2.5932),
  (28, 3.1703),
  (30, 3.5574),
  (32, 4.0166),
  (36, 4.9684),
  (40, 5.9797),
  (45, 7.4379),
  (50, 9.0608),
  (55, 10.8484),
  (60, 12.7547);

-- С15_ИНп: computed from the sizes of С15, method ИНп in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С15_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С15_ИНп" (sPart, mPmPart) VALUES
  (6, 0.1858),
  (8, 0.2576),
  (10, 0.3711),
  (12, 0.4803),
  (14, 0.6542),
  (16, 0.8008),
  (18, 1.0121),
  (20, 1.1961);

-- С15_ИП: computed from the sizes of С15, method ИП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С15_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С15_ИП" (sPart, mPmPart) VALUES
  (8, 0.2352),
  (10, 0.3036),
  (12, 0.4081),
  (14, 0.5028),
  (16, 0.6336),
  (18, 0.7547),
  (20, 0.889),
  (22, 1.3708),
  (25, 1.6304),
  (28, 1.9654),
  (30, 2.1746),
  (32, 2.3971),
  (36, 2.9731),
  (40, 3.6019),
  (45, 4.439),
  (50, 5.2667),
  (55, 6.2685),
  (60, 7.3526),
  (70, 9.6762),
  (80, 12.3291),
  (90, 15.3114),
  (100, 18.623);

-- С15_УП: computed from the sizes of С15, method УП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С15_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С15_УП" (sPart, mPmPart) VALUES
  (8, 0.2352),
  (10, 0.3036),
  (12, 0.4081),
  (14, 0.5028),
  (16, 0.6336),
  (18, 0.7547),
  (20, 0.889),
  (22, 1.3708),
  (25, 1.6304),
  (28, 1.9654),
  (30, 2.1746),
  (32, 2.3971),
  (36, 2.9731),
  (40, 3.6019),
  (45, 4.439),
  (50, 5.2667),
  (55, 6.2685),
  (60, 7.3526),
  (70, 9.6762),
  (80, 12.3291),
  (90, 15.3114),
  (100, 18.623);

-- С17_ИНп: computed from the sizes of С17, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С17_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С17_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0761),
  (4, 0.1066),
  (5, 0.1519),
  (6, 0.2062),
  (8, 0.2716),
  (10, 0.3902);

-- С17_ИП: computed from the sizes of С17, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С17_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С17_ИП" (sPart, mPmPart) VALUES
  (3, 0.0761),
  (4, 0.1066),
  (5, 0.1519),
  (6, 0.2062),
  (8, 0.2716),
  (10, 0.3902);

-- С17_УП: computed from the sizes of С17, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С17_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С17_УП" (sPart, mPmPart) VALUES
  (3, 0.0694),
  (4, 0.0915),
  (5, 0.1308),
  (6, 0.1644),
  (8, 0.2601),
  (10, 0.3672),
  (12, 0.5486),
  (14, 0.7057),
  (16, 0.9029),
  (18, 1.1057),
  (20, 1.4689),
  (22, 1.7175),
  (25, 2.179),
  (28, 2.692),
  (30, 3.0319),
  (32, 3.4406),
  (36, 4.2807),
  (40, 5.1663),
  (45, 6.4478),
  (50, 7.8722),
  (55, 9.4623),
  (60, 11.1266);

-- С19_ИНп: computed from the sizes of С19, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С19_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С19_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0761),
  (4, 0.1123),
  (5, 0.1633),
  (6, 0.2177),
  (8, 0.3536),
  (10, 0.5373);

-- С19_ИП: computed from the sizes of С19, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С19_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С19_ИП" (sPart, mPmPart) VALUES
  (3, 0.0761),
  (4, 0.1123),
  (5, 0.1633),
  (6, 0.2177),
  (8, 0.3536),
  (10, 0.5373);

-- С19_УП: computed from the sizes of С19, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С19_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С19_УП" (sPart, mPmPart) VALUES
  (3, 0.0808),
  (4, 0.103),
  (5, 0.1423),
  (6, 0.1758),
  (8, 0.2716),
  (10, 0.3787),
  (12, 0.6575),
  (14, 0.8146),
  (16, 1.0404),
  (18, 1.2433),
  (20, 1.5377),
  (22, 1.7863),
  (25, 2.2478),
  (28, 2.7607),
  (30, 3.1007),
  (32, 3.5094),
  (36, 4.3036),
  (40, 5.258),
  (45, 6.5395),
  (50, 7.9639),
  (60, 11.1953);

-- С21_ИНп: computed from the sizes of С21, method ИНп in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С21_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С21_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0933),
  (4, 0.1295),
  (5, 0.211),
  (6, 0.2699),
  (8, 0.4034),
  (10, 0.5731);

-- С21_ИП: computed from the sizes of С21, method ИП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С21_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С21_ИП" (sPart, mPmPart) VALUES
  (3, 0.0933),
  (4, 0.1295),
  (5, 0.211),
  (6, 0.2699),
  (8, 0.4034),
  (10, 0.5731);

-- С21_УП: computed from the sizes of С21, method УП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С21_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С21_УП" (sPart, mPmPart) VALUES
  (3, 0.1302),
  (4, 0.1545),
  (5, 0.1959),
  (6, 0.2316),
  (8, 0.3316),
  (10, 0.443),
  (12, 0.7148),
  (14, 0.8719),
  (16, 1.0863),
  (18, 1.2891),
  (20, 1.5836),
  (22, 1.8321),
  (25, 2.2936),
  (28, 2.8066),
  (30, 3.1465),
  (32, 3.5552),
  (36, 4.3494),
  (40, 5.281),
  (45, 6.5625),
  (50, 7.9868),
  (55, 9.554),
  (60, 11.2182);

-- С25_ИНп: computed from the sizes of С25, method ИНп in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С25_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "С25_ИНп" (sPart, mPmPart) VALUES
  (6, 0.184),
  (8, 0.2541),
  (10, 0.3652),
  (12, 0.4715),
  (14, 0.6304),
  (16, 0.773),
  (18, 0.9681),
  (20, 1.147);

-- С25_ИП: computed from the sizes of С25, method ИП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С25_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С25_ИП" (sPart, mPmPart) VALUES
  (6, 0.1516),
  (8, 0.2016),
  (10, 0.2859),
  (12, 0.3587),
  (14, 0.4659),
  (16, 0.5616),
  (18, 0.6917),
  (20, 0.8103),
  (22, 1.2607),
  (25, 1.4921),
  (28, 1.7492),
  (30, 2.0036),
  (32, 2.2007),
  (36, 2.6292),
  (40, 3.1493),
  (45, 3.8064),
  (50, 4.6266),
  (55, 5.5182),
  (60, 6.3896),
  (70, 8.4383),
  (80, 10.7727),
  (90, 13.3928),
  (100, 16.2987),
  (110, 19.4903),
  (120, 22.9675);

-- С25_УП: computed from the sizes of С25, method УП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С25_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "С25_УП" (sPart, mPmPart) VALUES
  (6, 0.1516),
  (8, 0.2016),
  (10, 0.2859),
  (12, 0.3587),
  (14, 0.4659),
  (16, 0.5616),
  (18, 0.6917),
  (20, 0.8103),
  (22, 1.2607),
  (25, 1.4921),
  (28, 1.7492),
  (30, 2.0036),
  (32, 2.2007),
  (36, 2.6292),
  (40, 3.1493),
  (45, 3.8064),
  (50, 4.6266),
  (55, 5.5182),
  (60, 6.3896),
  (70, 8.4383),
  (80, 10.7727),
  (90, 13.3928),
  (100, 16.2987),
  (110, 19.4903),
  (120, 22.9675);

-- У6_ИНп: computed from the sizes of У6, method ИНп in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "У6_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "У6_ИНп" (sPart, mPmPart) VALUES
  (3, 0.0766),
  (4, 0.1136),
  (5, 0.1599),
  (6, 0.2213),
  (8, 0.3837),
  (10, 0.572);

-- У6_ИП: computed from the sizes of У6, method ИП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "У6_ИП" ( sPart REAL, mPmPart REAL );
INSERT INTO "У6_ИП" (sPart, mPmPart) VALUES
  (3, 0.0766),
  (4, 0.1136),
  (5, 0.1599),
  (6, 0.2213),
  (8, 0.3837),
  (10, 0.572);

-- У6_УП: computed from the sizes of У6, method УП in ГОСТ 14771-76.db, the face and the root side where given.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "У6_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "У6_УП" (sPart, mPmPart) VALUES
  (3, 0.0711),
  (4, 0.0954),
  (5, 0.1378),
  (6, 0.1753),
  (8, 0.3044),
  (10, 0.4255),
  (12, 0.6209),
  (14, 0.7972),
  (16, 1.1489),
  (18, 1.3779),
  (20, 1.6791),
  (22, 1.9608),
  (25, 2.4786),
  (28, 3.0557),
  (30, 3.4428),
  (32, 3.902),
  (36, 4.8538),
  (40, 5.8651),
  (45, 7.3233),
  (50, 8.9462),
  (55, 10.7337),
  (60, 12.6401);

-- У8_ИНп: computed from the sizes of У8, method ИНп in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "У8_ИНп" ( sPart REAL, mPmPart REAL );
INSERT INTO "У8_ИНп" (sPart, mPmPart) VALUES
  (6, 0.1743),
  (8, 0.2462),
  (10, 0.3596),
  (12, 0.4689),
  (14, 0.6427),
  (16, 0.7894),
  (18, 1.0006),
  (20, 1.1847);

-- У8_УП: computed from the sizes of У8, method УП in ГОСТ 14771-76.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "У8_УП" ( sPart REAL, mPmPart REAL );
INSERT INTO "У8_УП" (sPart, mPmPart) VALUES
  (6, 0.1685),
  (8, 0.2237),
  (10, 0.2921),
  (12, 0.3966),
  (14, 0.4913),
  (16, 0.5993),
  (18, 0.7547),
  (20, 0.889),
  (22, 1.0364),
  (25, 1.3167),
  (28, 1.5922),
  (30, 2.033),
  (32, 2.2463),
  (36, 2.7812),
  (40, 3.3),
  (45, 4.1144),
  (50, 5.011),
  (60, 7.0514),
  (70, 9.3294),
  (80, 11.9368),
  (90, 14.8735),
  (100, 18.1395);
