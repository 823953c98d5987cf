-- Reference daily vitamin and mineral values per age group, from the
-- Dietary Reference Intakes of the U.S. National Academies (RDA, or AI where
-- no RDA is set): infants 7-12 months, children 4-8 years, men and women
-- 19-50 years, lactating women 19-50 years. Units as the food columns keep
-- them: vitamins A, D and E in IU (1 mcg RAE = 3.33 IU, 1 mcg vitamin D =
-- 40 IU, 1 mg alpha-tocopherol = 1.49 IU); B vitamins, C and most minerals
-- in mg; folate, B12, iodine and selenium in mcg.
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
