-- Measures and the food category that recipes and the food lists rely on.
-- Measure 3 is the serving a recipe's summary food is kept in (100 g of its
-- per-serving values); measure 9 is the gram measure.
INSERT INTO Measure (MeasureID, Description) VALUES (3, 'serving(s)');
INSERT INTO Measure (MeasureID, Description) VALUES (7, 'tablespoon');
INSERT INTO Measure (MeasureID, Description) VALUES (9, 'gram(s)');
-- Category 66 holds the summary foods of recipes.
INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (66, 66, 0, 'Recipes');
