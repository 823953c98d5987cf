-- Measures and the food categories that recipes and the food lists rely on.
-- Measure 3 is the 100 g measure of a supplied food; measure 9 is the gram
-- measure. 44 "serving" weighs the serving of a user's recipe or weighed
-- user food, whose values are per serving. 36 to 38
-- are the package measures that the database checks expect in every
-- database. 40 to 43 and 7 are the household measures of the supplied foods
-- (cup 240 ml, teaspoon 5 ml, tablespoon 15 ml, one piece or slice), each
-- food's gram weights in FoodMeasure.
INSERT INTO Measure (MeasureID, Description) VALUES (3, '100 gram(s)');
INSERT INTO Measure (MeasureID, Description) VALUES (7, 'tablespoon');
INSERT INTO Measure (MeasureID, Description) VALUES (9, 'gram(s)');
INSERT INTO Measure (MeasureID, Description) VALUES (36, 'packet');
INSERT INTO Measure (MeasureID, Description) VALUES (37, 'bottle');
INSERT INTO Measure (MeasureID, Description) VALUES (38, 'ml');
INSERT INTO Measure (MeasureID, Description) VALUES (40, 'cup');
INSERT INTO Measure (MeasureID, Description) VALUES (41, 'teaspoon');
INSERT INTO Measure (MeasureID, Description) VALUES (42, 'piece');
INSERT INTO Measure (MeasureID, Description) VALUES (43, 'slice');
INSERT INTO Measure (MeasureID, Description) VALUES (44, 'serving');
-- Category 66 holds the summary foods of recipes, the supplied recipes' too;
-- 69 is the restaurant category that the database checks keep under that
-- number (68 stays free).
INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (66, 66, 0, 'Recipes');
INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (69, 42, 0, 'Restaurant Foods');
