-- MassMaterial/ГОСТ 5264-80.db: mass per metre of deposited metal by joint type and part
-- thickness. One table per joint type (per type and welding method, "С8_УП", where the
-- methods' sizes differ), rows in thickness order: sPart, the part thickness in mm; mPmPart,
-- the mass per metre in kg.
-- No normative tabulation was at hand, so every table here is computed by
-- scripts/gost-joints-sql.py from the sizes of the shipped joint types (ГОСТ 5264-80.db):
-- the section F = b*s plus, for each bevel, (d^2*tan(beta))/2 of its depth d (s - c, or
-- (s - c)/2 for two bevels of one part), plus 0.73*e*g per reinforced face (the root side
-- e1, g1 where given), with the sizes of the thickness step holding s (its upper limit
-- included), times 7.85 g/cm3 (0.00785 kg per metre per mm2), to 4 decimals; at the plate
-- thicknesses 0.5, 0.8, 1, 1.5, 2, 3, 4, 5, ... that a step holds; a
-- section of nothing (no gap and no reinforcement, as without filler metal) gives no row.
-- No table: the bevelled types without a bevel angle or root face, those whose bevel is
-- curved, broken or asymmetric, the gouged joints, С4 (no reverse reinforcement given), the
-- flanged joints (their width is a formula) and the corner, tee and lap joints (their mass
-- follows the leg).

-- С2: computed from the sizes of С2 in ГОСТ 5264-80.db, one face.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С2" ( sPart REAL, mPmPart REAL );
INSERT INTO "С2" (sPart, mPmPart) VALUES
  (1, 0.0344),
  (1.5, 0.0344),
  (2, 0.0759),
  (3, 0.0837),
  (4, 0.1545);

-- С5: computed from the sizes of С5 in ГОСТ 5264-80.db, one face.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С5" ( sPart REAL, mPmPart REAL );
INSERT INTO "С5" (sPart, mPmPart) VALUES
  (1, 0.0344),
  (1.5, 0.0344),
  (2, 0.0759),
  (3, 0.0837),
  (4, 0.1545);

-- С6: computed from the sizes of С6 in ГОСТ 5264-80.db, one face.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С6" ( sPart REAL, mPmPart REAL );
INSERT INTO "С6" (sPart, mPmPart) VALUES
  (1, 0.0344),
  (1.5, 0.0344),
  (2, 0.0759),
  (3, 0.0837),
  (4, 0.1545);

-- С7: computed from the sizes of С7 in ГОСТ 5264-80.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С7" ( sPart REAL, mPmPart REAL );
INSERT INTO "С7" (sPart, mPmPart) VALUES
  (2, 0.1689),
  (3, 0.2018),
  (4, 0.2175),
  (5, 0.3077);

-- С25: computed from the sizes of С25 in ГОСТ 5264-80.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С25" ( sPart REAL, mPmPart REAL );
INSERT INTO "С25" (sPart, mPmPart) VALUES
  (8, 0.2726),
  (10, 0.3626),
  (12, 0.4786),
  (14, 0.5979),
  (16, 0.7432),
  (18, 0.9032),
  (20, 1.0664),
  (22, 1.2557),
  (25, 1.5613),
  (28, 1.8885),
  (30, 2.1363),
  (32, 2.3873),
  (36, 2.9448),
  (40, 3.5608),
  (45, 4.4218),
  (50, 5.3628),
  (55, 6.3954),
  (60, 7.5194),
  (70, 10.0535),
  (80, 12.9537),
  (90, 16.2199),
  (100, 19.835),
  (110, 23.8333),
  (120, 28.192);
