-- The practice's starter services, so that a new database can bill its first
-- invoice: codes, descriptions and plain rates per session, one client each.
INSERT INTO Service (ServiceCode, Description, Rate, Class, UsersRequired, Active) VALUES
  ('IC', 'Initial consultation', 90.00, 0, 1, 1),
  ('FU', 'Follow-up consultation', 55.00, 0, 1, 1),
  ('BCA', 'Body composition analysis', 35.00, 0, 1, 1);
