-- Measures and the food categories that recipes and the food lists rely on.
-- Measure 3 is the serving a recipe's summary food is kept in (100 g of its
-- per-serving values) and the 100 g serving of a supplied food; measure 9 is
-- the gram measure. 36 to 38 are the package measures that the database
-- checks expect in every database.
INSERT INTO Measure (MeasureID, Description) VALUES (3, 'serving(s)');
INSERT INTO Measure (MeasureID, Description) VALUES (7, 'tablespoon');
INSERT INTO Measure (MeasureID, Description) VALUES (9, 'gram(s)');
INSERT INTO Measure (MeasureID, Description) VALUES (36, 'packet');
INSERT INTO Measure (MeasureID, Description) VALUES (37, 'bottle');
INSERT INTO Measure (MeasureID, Description) VALUES (38, 'ml');
-- Category 66 holds the summary foods of recipes; 69 is the restaurant
-- category that the database checks keep under that number (68 stays free).
INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (66, 66, 0, 'Recipes');
INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (69, 42, 0, 'Restaurant Foods');
