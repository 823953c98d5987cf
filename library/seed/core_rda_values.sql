-- The clients' reference daily intakes of vitamins and minerals by age
-- group and sex: the Dietary Reference Intakes of the Food and Nutrition
-- Board, US National Academies (the RDA, or the AI where no RDA is set),
-- as their summary tables give them: "Dietary Reference Intakes (DRIs):
-- Recommended Dietary Allowances and Adequate Intakes, Vitamins" and
-- "... Elements", Appendix J of Dietary Reference Intakes for Sodium and
-- Potassium, National Academies Press 2019, https://doi.org/10.17226/25353
-- (vitamin D and calcium as revised in 2011, potassium in 2019). Rows:
-- infants 7-12 months, children 4-8 years, men and women 19-50 years
-- (magnesium of 31-50), lactating women 19-50 years; clients of 12 years
-- and over take the rows of their sex. Units as the food columns keep them:
-- vitamins A, D and E in IU (1 mcg RAE = 3.33 IU, 1 mcg vitamin D = 40 IU,
-- 1 mg alpha-tocopherol = 1.49 IU); B vitamins, C and most minerals in mg;
-- folate, B12, iodine and selenium in mcg. The label's Daily Values are
-- another table (label_daily_values.sql).
INSERT INTO RDAValues (AgeGroup, VitaminA, VitaminD, VitaminE, VitaminC, Thiamin, Riboflavin, Niacin, VitaminB6,
  Folate, VitaminB12, Calcium, Phosphorus, Magnesium, Iron, Zinc, Iodine, Selenium, Potassium)
VALUES ('Infant', 1665, 400, 7.5, 50, 0.3, 0.4, 4, 0.3, 80, 0.5, 260, 275, 75, 11, 3, 130, 20, 860);
INSERT INTO RDAValues (AgeGroup, VitaminA, VitaminD, VitaminE, VitaminC, Thiamin, Riboflavin, Niacin, VitaminB6,
  Folate, VitaminB12, Calcium, Phosphorus, Magnesium, Iron, Zinc, Iodine, Selenium, Potassium)
VALUES ('Child', 1332, 600, 10.4, 25, 0.6, 0.6, 8, 0.6, 200, 1.2, 1000, 500, 130, 10, 5, 90, 30, 2300);
INSERT INTO RDAValues (AgeGroup, VitaminA, VitaminD, VitaminE, VitaminC, Thiamin, Riboflavin, Niacin, VitaminB6,
  Folate, VitaminB12, Calcium, Phosphorus, Magnesium, Iron, Zinc, Iodine, Selenium, Potassium)
VALUES ('AdultMale', 2997, 600, 22.4, 90, 1.2, 1.3, 16, 1.3, 400, 2.4, 1000, 700, 420, 8, 11, 150, 55, 3400);
INSERT INTO RDAValues (AgeGroup, VitaminA, VitaminD, VitaminE, VitaminC, Thiamin, Riboflavin, Niacin, VitaminB6,
  Folate, VitaminB12, Calcium, Phosphorus, Magnesium, Iron, Zinc, Iodine, Selenium, Potassium)
VALUES ('AdultFemale', 2331, 600, 22.4, 75, 1.1, 1.1, 14, 1.3, 400, 2.4, 1000, 700, 320, 18, 8, 150, 55, 2600);
INSERT INTO RDAValues (AgeGroup, VitaminA, VitaminD, VitaminE, VitaminC, Thiamin, Riboflavin, Niacin, VitaminB6,
  Folate, VitaminB12, Calcium, Phosphorus, Magnesium, Iron, Zinc, Iodine, Selenium, Potassium)
VALUES ('Lactating', 4329, 600, 28.3, 120, 1.4, 1.6, 17, 2.0, 500, 2.8, 1000, 700, 320, 9, 12, 290, 70, 2800);
