-- MassMaterial/ГОСТ 8713-79.db: mass per metre of deposited metal by joint type and part
-- thickness. One table per joint type (per type and welding method, "С8_УП", where the
-- methods' sizes differ), rows in thickness order: sPart, the part thickness in mm; mPmPart,
-- the mass per metre in kg.
-- No normative tabulation was at hand, so every table here is computed by
-- scripts/gost-joints-sql.py from the sizes of the shipped joint types (ГОСТ 8713-79.db):
-- the section F = b*s plus, for each bevel, (d^2*tan(beta))/2 of its depth d (s - c, or
-- (s - c)/2 for two bevels of one part), plus 0.73*e*g per reinforced face (the root side
-- e1, g1 where given), with the sizes of the thickness step holding s (its upper limit
-- included), times 7.85 g/cm3 (0.00785 kg per metre per mm2), to 4 decimals; at the plate
-- thicknesses 0.5, 0.8, 1, 1.5, 2, 3, 4, 5, ... that a step holds; a
-- section of nothing (no gap and no reinforcement, as without filler metal) gives no row.
-- No table: the tee joints (their reinforcement g is not confirmed, and their mass follows the
-- leg), the square corner joints, the joints on a removable backing without their root-side
-- sizes, and the types without e and g.

-- С38: computed from the sizes of С38 (methods АФф, alike) in ГОСТ 8713-79.db, two faces.
-- Confidence: low (computed, not transcribed).
CREATE TABLE "С38" ( sPart REAL, mPmPart REAL );
INSERT INTO "С38" (sPart, mPmPart) VALUES
  (18, 1.2966),
  (20, 1.4458),
  (22, 1.6132),
  (25, 1.8982),
  (28, 2.4533),
  (30, 2.6932),
  (32, 2.9512),
  (36, 3.5216),
  (40, 4.1645),
  (45, 5.242),
  (50, 6.261),
  (55, 7.5365),
  (60, 8.782);
