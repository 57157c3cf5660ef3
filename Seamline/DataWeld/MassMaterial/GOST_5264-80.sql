-- MassMaterial/ГОСТ 5264-80.db: mass per metre of deposited metal by joint type and part
-- thickness. One table per joint type, rows in thickness order: sPart, the part thickness in mm;
-- mPmPart, the mass per metre in kg.
-- No normative tabulation was at hand, so every table here is computed from the sizes of the
-- shipped joint types (ГОСТ 5264-80.db): the section F = b*s + 0.73*e*g per reinforced face, with
-- b, e and g of the thickness step holding s, times 7.85 g/cm3 (0.00785 kg per metre per mm2), to
-- 4 decimals. The bevelled types (no bevel angle or root face shipped), С4 (no reverse
-- reinforcement given) and the fillet, tee and lap joints (their mass follows the leg) have no
-- table.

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
