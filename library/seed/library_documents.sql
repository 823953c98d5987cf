-- The ready-made handouts and recipe handouts of the library folder: each row
-- names its PDF in library/Handouts, which the build makes from
-- scripts/data/documents/Handouts/<name>.txt.
INSERT INTO Handout (ID, Name, Heading, Handout) VALUES
  (1, 'Cholesterol: Eating for Healthy Levels', 'Eating for Healthy Cholesterol', 'cholesterol.pdf'),
  (2, 'Fiber: Why It Matters and How to Get Enough', 'Fiber: Why It Matters and How to Get Enough', 'fiber.pdf'),
  (3, 'Hydration: Staying Well Hydrated', 'Staying Well Hydrated', 'hydration.pdf'),
  (4, 'Portion Sizes Made Simple', 'Portion Sizes Made Simple', 'portions.pdf');
INSERT INTO Recipe (RecipeID, Title, Recipe, Mealtype, Calories) VALUES
  (1, 'Baked Salmon with Vegetables', 'recipe_salmon_traybake.pdf', 'Dinner', 420),
  (2, 'Lentil and Vegetable Soup', 'recipe_lentil_soup.pdf', 'Lunch', 250),
  (3, 'Overnight Oats with Berries', 'recipe_overnight_oats.pdf', 'Breakfast', 350);
