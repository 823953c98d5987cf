-- The exercise energy catalogue of the template database: energy per hour of
-- the exercise and per pound of body weight (kcal / h / lb).
--
-- Each rate is the activity's MET value from the 2011 Compendium of Physical
-- Activities (Ainsworth BE et al., Med Sci Sports Exerc 2011;43:1575-1581),
-- where 1 MET is 1 kcal per kilogram and hour, divided by 2.2 pounds per
-- kilogram and rounded to two decimals.

DELETE FROM ExerciseEnergyNeeds;
INSERT INTO ExerciseEnergyNeeds (ExerciseEnergyID, ExerciseName, CaloriesPerHour) VALUES
  (1, 'Walking, 3 mph', 1.59),                    -- 3.5 MET
  (2, 'Walking, brisk, 4 mph', 2.27),             -- 5.0 MET
  (3, 'Jogging, 5 mph', 3.77),                    -- 8.3 MET
  (4, 'Running, 6 mph', 4.45),                    -- 9.8 MET
  (5, 'Cycling, 12 to 14 mph', 3.64),             -- 8.0 MET
  (6, 'Stationary cycling, moderate', 3.09),      -- 6.8 MET
  (7, 'Swimming laps, moderate', 2.64),           -- 5.8 MET
  (8, 'Aerobics, low impact', 2.27),              -- 5.0 MET
  (9, 'Elliptical trainer, moderate', 2.27),      -- 5.0 MET
  (10, 'Rowing machine, moderate', 3.18),         -- 7.0 MET
  (11, 'Weight training, general', 1.59),         -- 3.5 MET
  (12, 'Yoga', 1.14),                             -- 2.5 MET
  (13, 'Tennis, singles', 3.64),                  -- 8.0 MET
  (14, 'Hiking, cross country', 2.73),            -- 6.0 MET
  (15, 'Gardening, general', 1.73);               -- 3.8 MET
